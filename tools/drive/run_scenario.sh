#!/bin/sh
# Runs a scenario as a test: NAME.drive, then NAME.2.drive, NAME.3.drive... for as long as they exist, each as a
# new start of the game on the same fresh data folder. A line "# options: ..." in a script gives its options.
# Usage: run_scenario.sh DRIVER NAME.drive
set -eu

driver=$1
script=$2
name=${script%.drive}

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

number=1
while :; do
    options=$(sed -n 's/^# options://p' "$script")
    ${EMULATOR:-} "$driver" --data "$data" $options "$script"
    number=$((number + 1))
    script=$name.$number.drive
    [ -f "$script" ] || break
done
