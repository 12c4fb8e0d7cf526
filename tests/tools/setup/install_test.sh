#!/bin/sh
# The installing step, with apt-get, dpkg-query and sudo played by stand-ins that install nothing: it prints a short
# summary, keeps what apt-get and dpkg say in a log, names the log when it fails, and says what it needs without root.
# Usage: install_test.sh
set -u

source=$(cd "$(dirname "$0")/../../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$folder/out"
    exit 1
}

# A copy of the script, so that its log lands in the copy's build folder.
mkdir -p "$folder/tools/setup" "$folder/bin"
cp "$source/tools/setup/install.sh" "$source/tools/setup/packages.txt" "$folder/tools/setup/"
log=$folder/build/install.log

cat >"$folder/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
echo "not-installed"
STAND_IN
# As apt-get says it with LC_ALL=C; FAIL_INSTALL makes the real installation fail as dpkg does.
cat >"$folder/bin/apt-get" <<'STAND_IN'
#!/bin/sh
case "$*" in
update) echo "Reading package lists..." ;;
*--assume-no*)
    echo "0 upgraded, 251 newly installed, 0 to remove and 0 not upgraded."
    echo "Need to get 160 MB of archives."
    echo "After this operation, 687 MB of additional disk space will be used."
    echo "Do you want to continue? [Y/n] N"
    echo "Abort."
    exit 1 ;;
*)
    for number in $(seq 990); do echo "Setting up package-$number ..."; done
    if [ -n "${FAIL_INSTALL:-}" ]; then
        echo "dpkg: error processing package libsdl2-dev (--configure):"
        echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"
        exit 100
    fi ;;
esac
STAND_IN
printf '#!/bin/sh\nexec "$@"\n' >"$folder/bin/sudo"
chmod +x "$folder/bin/"*
export PATH="$folder/bin:$PATH"

"$folder/tools/setup/install.sh" >"$folder/out" 2>&1 || fail "the installation failed"
grep -q "That is 251 packages: 160 MB to download, 687 MB once installed." "$folder/out" || fail "no summary"
[ "$(wc -l <"$folder/out")" -le 4 ] || fail "more than a summary was printed"
grep -q "Setting up package-990" "$log" || fail "the log lacks what dpkg said"

FAIL_INSTALL=1 "$folder/tools/setup/install.sh" >"$folder/out" 2>&1 && fail "a failed installation ended well"
grep -q "is in $log" "$folder/out" || fail "the failure does not name the log"
grep -q "E: Sub-process /usr/bin/dpkg returned an error code (1)" "$folder/out" || fail "the failure does not say why"

# Not root, and no sudo: it says what it needs, and installs nothing.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    rm "$folder/bin/sudo"
    chmod -R a+rwX "$folder"
    setpriv --reuid=65534 --regid=65534 --clear-groups env PATH="$folder/bin:/usr/bin:/bin" \
        "$folder/tools/setup/install.sh" >"$folder/out" 2>&1 && fail "it went on without root"
    grep -q "needs root. As root, run: apt-get install" "$folder/out" || fail "it does not say what it needs"
fi
echo "passed"
