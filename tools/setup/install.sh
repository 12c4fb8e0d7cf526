#!/bin/sh
# Installs whatever is missing from the named groups of packages.txt.
# Usage: tools/setup/install.sh [GROUP...]      (the default group is "build")
#
# The installing step needs root: run it as root, or as a user who may use sudo. It prints a short summary, and what
# apt-get and dpkg say goes to build/install.log, which is named if the installation fails.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
list="$here/packages.txt"
log="$here/../../build/install.log"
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

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo true; then
        echo "Packages are missing, and installing them needs root. As root, run: apt-get install$missing" >&2
        exit 1
    fi
    sudo=sudo
fi

mkdir -p "$(dirname "$log")"
log=$(cd "$(dirname "$log")" && pwd)/install.log
: >"$log"

# as_root COMMAND...: runs a command as root, in English so that its summary can be read, with its output in the log.
as_root() {
    echo "\$ $*" >>"$log"
    $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive "$@" >>"$log" 2>&1 </dev/null
}

failed() {
    echo "Installing the packages failed while $1. What apt-get and dpkg said is in $log:" >&2
    grep '^E:' "$log" | tail -n 5 >&2 || true
    exit 1
}

echo "Installing the missing packages:$missing"
as_root apt-get update || failed "updating the package lists"
# Answered no, apt-get gives the number of packages and its own figures for the download and the disk, and ends.
as_root apt-get install --assume-no --no-install-recommends $missing || grep -qx 'Abort.' "$log" ||
    failed "working out what to install"
count=$(sed -n 's/^[0-9]* upgraded, \([0-9]*\) newly installed.*/\1/p' "$log" | tail -n 1)
download=$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' "$log" | tail -n 1)
space=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' "$log" | tail -n 1)
echo "That is ${count:-?} packages: ${download:-nothing} to download, ${space:-nothing more} once installed."
as_root apt-get install -y --no-install-recommends $missing || failed "installing them"
echo "Installed. What apt-get and dpkg said is in $log."
