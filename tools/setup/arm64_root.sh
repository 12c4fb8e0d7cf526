#!/bin/sh
# Unpacks the arm64 forms of the libraries in packages.txt into a folder, to compile and run against. It uses a package
# database of its own, so it needs no rights and changes nothing on this system.
# Usage: tools/setup/arm64_root.sh FOLDER
set -eu

root=$(realpath -m "$1")
[ ! -e "$root/complete" ] || exit 0
libraries=$(grep -E '^lib|-dev$' "$(dirname "$0")/packages.txt")

mkdir -p "$root/apt/lists/partial" "$root/apt/archives/partial"
touch "$root/apt/status"
arm64_apt() {
    apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)" \
        -o Dir::State="$root/apt" -o Dir::State::status="$root/apt/status" -o Dir::Cache="$root/apt" \
        -o Dir::Etc::parts="$root/apt/settings" "$@"
}
# The system's settings (a proxy, say) hold, but not its hooks, which would tidy up the wrong cache.
mkdir -p "$root/apt/settings"
apt-config dump | grep '^Acquire::' > "$root/apt/settings/10acquire"

echo "Fetching the arm64 libraries"
arm64_apt update
arm64_apt install -y --download-only --no-install-recommends libc6-dev libstdc++6 $libraries
for package in "$root"/apt/archives/*.deb; do
    dpkg-deb -x "$package" "$root"
done

# A link to an absolute path would lead out of the folder.
find "$root" -type l -lname '/*' | while read -r link; do
    ln -sfn "$root$(readlink "$link")" "$link"
done
rm -rf "$root/apt"
touch "$root/complete"
