#!/bin/sh
# Installs whatever is missing from the named groups of packages.txt.
# Usage: tools/setup/install.sh [GROUP...]      (the default group is "build")
set -eu

list="$(dirname "$0")/packages.txt"
[ $# -gt 0 ] || set -- build

wanted=""
for group in "$@"; do
    packages=$(awk -v header="[$group]" '/^\[/ { inside = ($0 == header); next } inside && /^[a-z]/' "$list")
    if [ -z "$packages" ]; then
        echo "$list has no group named \"$group\"." >&2
        exit 1
    fi
    wanted="$wanted $packages"
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt-get, so nothing is installed. Brakkan needs its equivalents of:" >&2
    printf '  %s\n' $wanted >&2
    exit 0
fi

missing=""
for package in $wanted; do
    if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
        missing="$missing $package"
    fi
done
[ -n "$missing" ] || exit 0

as_root=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install$missing" >&2
        exit 1
    fi
    as_root=sudo
fi

echo "Installing:$missing"
$as_root apt-get update -qq
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
