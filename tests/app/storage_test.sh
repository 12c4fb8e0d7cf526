#!/usr/bin/env bash
# The data folder cannot be written: the game says so and plays on, and the files that it had stay whole.
# Usage: storage_test.sh DRIVER
#
# A read-only folder is a tmpfs mounted read-only for root, whom permissions do not stop, and a folder without write
# permission for anyone else. A full disk is a small tmpfs filled up, which needs root; without it that part is skipped.
set -u

driver=$1
folder=$(mktemp -d)
mounted=""
cleanup() {
    [ -z "$mounted" ] || umount "$mounted"
    chmod -R u+w "$folder"
    rm -rf "$folder"
}
trap cleanup EXIT
log=$folder/log

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

drive() {
    ${EMULATOR:-} "$driver" --data "$1" - >"$log" 2>&1
}

# A game with some progress, whose files every later part starts from.
good=$folder/good
drive "$good" <<'SCRIPT' || fail "the first level cannot be played"
start
tap "PLAY"
expect scene Game
wait 1
drag 0.5 0.8 0.5 0.4 1.5
wait 5
drag 0.5 0.8 0.5 0.4 5
tap COLLECT
expect scene Menu
SCRIPT

# The second level is played and left. Where no write can reach the folder, those errors are allowed and no other.
ALLOW='allow error "Cannot write"
allow error "could not be saved"'
PLAY='start
expect text "AREA 1-2"
autoplay
tap "Continue"
expect scene Menu
wait 3
background'

# check_unwritable NAME FOLDER REASON NOTICE
check_unwritable() {
    drive "$2" <<<"$ALLOW
$PLAY" || fail "$1: the game does not play on"
    grep -q "Cannot write $2/save: $3" "$log" || fail "$1: no error says why the save cannot be written"
    # Every save fails in the same way, and the terminal is told once.
    [ "$(grep -c "Cannot write $2/save" "$log")" -eq 1 ] || fail "$1: the same error is shown again and again"
    [ "$(grep -c "could not be saved" "$log")" -eq 1 ] || fail "$1: the same error is shown again and again"
    # The preferences follow the save, which holds a copy of them, so they are not written while it cannot be.
    ! grep -q "Cannot write $2/preferences.json" "$log" || fail "$1: the preferences were written without the save"
    for file in save preferences.json; do
        cmp -s "$good/$file" "$2/$file" || fail "$1: $file has changed"
    done
    [ ! -e "$2/save.tmp" ] || fail "$1: a part-written file is left behind"
    # Told on screen at the start, with the reason, before anything is lost.
    drive "$2" <<<"$ALLOW
start
expect text \"Your progress cannot be saved: $4\"" || fail "$1: the game does not say at the start why it cannot save"
}

NO_PERMISSION="the game is not allowed to write to its folder."
readonly=$folder/readonly
cp -r "$good" "$readonly"
if [ "$(id -u)" -eq 0 ]; then
    mount -t tmpfs -o size=4m tmpfs "$readonly" && mounted=$readonly || fail "no tmpfs can be mounted"
    cp "$good"/* "$readonly"
    mount -o remount,ro "$readonly" || fail "the tmpfs cannot be made read-only"
    check_unwritable "a read-only folder" "$readonly" "Read-only file system" "$NO_PERMISSION"
    umount "$readonly" && mounted=""
else
    chmod a-w "$readonly"
    check_unwritable "a folder without write permission" "$readonly" "Permission denied" "$NO_PERMISSION"
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "The full disk is skipped: it needs root to mount a tmpfs."
    exit 0
fi
full=$folder/full
mkdir "$full"
mount -t tmpfs -o size=1m tmpfs "$full" && mounted=$full || fail "no tmpfs can be mounted"
cp "$good"/* "$full"
dd if=/dev/zero of="$full/filler" bs=4k status=none 2>/dev/null
check_unwritable "a full disk" "$full" "No space left on device" "the disk is full."

# With room again, the level is saved as before.
rm "$full/filler"
drive "$full" <<<"$PLAY" || fail "the game does not save once there is room again"
cmp -s "$good/save" "$full/save" && fail "the save was not written once there was room again"
echo "passed"
