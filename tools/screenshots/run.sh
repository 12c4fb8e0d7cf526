#!/bin/sh
# Plays every script in this folder at each shape of phone screen, tall, taller and wide, into build/screenshots/WxH/,
# the three shapes side by side. A script's shots into docs/pictures/ are taken again at 540x960, and those copies are
# the ones kept in the repository. A line "# options: ..." in a script gives its options, as in a scenario.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$root/build/release/brakkan-drive
scripts=$(ls "$root"/tools/screenshots/*.drive)
failed=$(mktemp)
trap 'rm -f "$failed"' EXIT

# The game ships with the test banner and the test interstitial turned off. A script that shows them runs with
# "--assets ../test-ads", a copy of the assets that turns them on.
ads=$root/build/screenshots/test-ads
rm -rf "$ads"
mkdir -p "$ads"
cp -r "$root/assets/." "$ads/"
sed -i -e 's/"bannerType": "Disable"/"bannerType": "Dummy"/' \
    -e 's/"interstitialType": "Disable"/"interstitialType": "Dummy"/' \
    -e 's/"autoShowInterstitial": false/"autoShowInterstitial": true/' "$ads/data/monetization.json"

play() {  # SIZE SCRIPT...
    size=$1
    shift
    folder=$root/build/screenshots/$size
    rm -rf "$folder"
    mkdir -p "$folder"
    for script; do
        options=$(sed -n 's/^# options://p' "$script")
        if ! (cd "$folder" && ${EMULATOR:-} "$driver" --size "$size" $options "$script" >"${script##*/}.log" 2>&1); then
            echo "$size ${script#"$root"/}: failed; see build/screenshots/$size/${script##*/}.log" | tee -a "$failed"
        fi
    done
    echo "build/screenshots/$size: $(find "$folder" -name '*.png' | wc -l) pictures"
}

for size in 1080x1920 1080x2520 1440x1920; do play "$size" $scripts & done
wait
play 540x960 $(grep -l 'docs/pictures/' $scripts)
[ ! -s "$failed" ] || exit 1

mkdir -p "$root/docs/pictures"
cp "$root"/build/screenshots/540x960/docs/pictures/*.png "$root/docs/pictures/"
