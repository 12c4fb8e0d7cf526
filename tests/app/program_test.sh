#!/usr/bin/env bash
# The shipped program from the outside: how it refuses to start, and how it ends.
# Usage: program_test.sh BRAKKAN
set -u

game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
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

for signal in INT TERM; do
    : >"$log"
    SDL_VIDEODRIVER=offscreen ${EMULATOR:-} "$game" --data "$folder/data" --size 90x160 --verbose >"$log" 2>&1 &
    until grep -q "Save is loaded" "$log"; do
        kill -0 $! 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    kill -s $signal $!
    wait $! || fail "SIG$signal is not an orderly quit"
done
