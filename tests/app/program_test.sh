#!/usr/bin/env bash
# The shipped program from the outside: how it refuses to start, and how it ends.
# Usage: program_test.sh BRAKKAN
set -u

game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
log=$folder/log
unset DISPLAY WAYLAND_DISPLAY
export ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# expect_refusal WORDS DRIVER [OPTION...]
expect_refusal() {
    SDL_VIDEODRIVER=$2 ${EMULATOR:-} "$game" --data "$folder/data" "${@:3}" >"$log" 2>&1
    [ $? -eq 1 ] || fail "the exit code for \"$1\" is not 1"
    grep -q -e "$1" "$log" || fail "the message does not say \"$1\""
}

expect_refusal "No usable display" x11
expect_refusal "--size" offscreen --size large
mkdir "$folder/empty"
expect_refusal "the asset is missing" offscreen --assets "$folder/empty"

# start_game LOG FOLDER: starts the game in the background.
start_game() {
    SDL_VIDEODRIVER=offscreen ${EMULATOR:-} "$game" --data "$2" --size 90x160 --verbose >"$1" 2>&1 &
}

# wait_until_loaded LOG PID
wait_until_loaded() {
    until grep -q "Save is loaded" "$1"; do
        kill -0 "$2" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
}

# Two games started at the same instant on one folder: one plays, the other refuses at once, naming the folder. Once
# the first is killed, the next start plays at once, also through a link to the folder.
shared=$folder/shared
mkdir "$shared"
ln -s "$shared" "$folder/link"
start_game "$folder/first" "$shared"
first=$!
start_game "$folder/second" "$shared"
second=$!
refused=""
for _ in $(seq 300); do
    for pid in $first $second; do
        kill -0 $pid 2>/dev/null && continue
        wait $pid
        [ $? -eq 1 ] || fail "a game on a folder in use did not exit with 1"
        refused=$pid
    done
    [ -z "$refused" ] || break
    sleep 0.1
done
[ -n "$refused" ] || fail "both games play on one folder"
if [ "$refused" = "$first" ]; then refused_log=$folder/first playing=$second; else refused_log=$folder/second playing=$first; fi
cat "$refused_log" >"$log"
grep -q "is using the data folder $shared" "$log" || fail "the refusal does not name the folder"
for named in "$shared" "$folder/link"; do
    SDL_VIDEODRIVER=offscreen ${EMULATOR:-} "$game" --data "$named" --size 90x160 >"$log" 2>&1
    [ $? -eq 1 ] || fail "a game through $named is not refused"
    grep -q "is using the data folder $named" "$log" || fail "the refusal does not name $named"
done
# Nothing done to the lock's name, nor moving the folder, lets a second game on while the first plays.
for change in "mv lock lock.old" ": >lock" "rm lock" "mkdir lock" "chmod 0 lock" "rm -r lock; ln -s nowhere lock"; do
    (cd "$shared" && eval "$change") || fail "\"$change\" failed"
    SDL_VIDEODRIVER=offscreen timeout 60 ${EMULATOR:-} "$game" --data "$shared" --size 90x160 >"$log" 2>&1
    [ $? -eq 1 ] || fail "a game is not refused after \"$change\""
    grep -q "is using the data folder $shared" "$log" || fail "the refusal after \"$change\" does not name the folder"
done
mv "$shared" "$folder/moved"
SDL_VIDEODRIVER=offscreen timeout 60 ${EMULATOR:-} "$game" --data "$folder/moved" --size 90x160 >"$log" 2>&1
[ $? -eq 1 ] || fail "a game on the folder in use under a new name is not refused"
mv "$folder/moved" "$shared"
mkdir -p "$folder/elsewhere/shared"
start_game "$log" "$folder/elsewhere/shared"
wait_until_loaded "$log" $!
kill -s TERM $!
wait $! || fail "a game on a folder of the same name elsewhere does not play"
kill -s KILL $playing
wait $playing 2>/dev/null
start_game "$log" "$folder/link"
wait_until_loaded "$log" $!
kill -s TERM $!
wait $! || fail "the game after a killed one does not end in order"

for signal in INT TERM HUP; do
    start_game "$log" "$folder/data"
    wait_until_loaded "$log" $!
    kill -s $signal $!
    wait $! || fail "SIG$signal is not an orderly quit"
done
