#!/bin/sh
# Plays every script in this folder at each shape of phone screen, tall, taller and wide, into build/screenshots/WxH/.
# Then, from a small run, copies the pictures that the documents show into docs/pictures/. A line "# options: ..." in
# a script gives its options.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$root/build/release/brakkan-drive
documented="menu.png run.png"

# The game ships with the test banner and the test interstitial turned off. A script that shows them runs with
# "--assets ../test-ads", a copy of the assets that turns them on.
ads=$root/build/screenshots/test-ads
rm -rf "$ads"
mkdir -p "$ads"
cp -r "$root/assets/." "$ads/"
sed -i -e 's/"bannerType": "Disable"/"bannerType": "Dummy"/' \
    -e 's/"interstitialType": "Disable"/"interstitialType": "Dummy"/' \
    -e 's/"autoShowInterstitial": false/"autoShowInterstitial": true/' "$ads/data/monetization.json"

play() {
    size=$1
    folder=$root/build/screenshots/$size
    rm -rf "$folder"
    mkdir -p "$folder"
    for script in "$root"/tools/screenshots/*.drive; do
        options=$(sed -n 's/^# options://p' "$script")
        (cd "$folder" && "$driver" --size "$size" $options "$script" >/dev/null) || {
            echo "$script failed at $size" >&2
            exit 1
        }
    done
    echo "$folder: $(ls "$folder" | wc -l) pictures"
}

for size in 1080x1920 1080x2520 1440x1920; do play "$size"; done

play 360x640
mkdir -p "$root/docs/pictures"
for picture in $documented; do cp "$root/build/screenshots/360x640/$picture" "$root/docs/pictures/"; done
