#!/usr/bin/env bash
# A guest's journey through zelvora-drive: the terms of use, the home page, the search page
# with some typing, back home and the card settings page, offscreen; then, with an X display,
# the same pages on the real window, whose screenshots must match the offscreen ones, and coin
# and player keys typed there.
set -euo pipefail
drive=$1      # the zelvora-drive link
program=$2    # the program's folder, with its resources
out=$3
rm -rf "$out" && mkdir -p "$out/home" "$out/offscreen" "$out/x11"

pages() {  # the journey's pages; $1 is where the screenshots go
  # Each shot waits a second first, so switches that slide into their stored state have ended
  # on both backends.
  cat <<STEPS
page
advance 1000
shot $1/home.png
show 4
page
key A
advance 1000
shot $1/search.png
key code 27
show 0
show 3
page
advance 1000
shot $1/card.png
quit
STEPS
}

{ echo "answer button OK"; echo "touch 300 350"; pages "$out/offscreen"; } >"$out/offscreen.txt"
"$drive" "$out/home" "$program" "$out/offscreen.txt" | tee "$out/offscreen-output.txt"
expected=$(printf 'page: 0\npage: 4\npage: 3')
got=$(grep '^page:' "$out/offscreen-output.txt")
[[ "$got" == "$expected" ]] || { echo "unexpected pages: $got"; exit 1; }
grep -q '^touch 300 350: ok' "$out/offscreen-output.txt" || { echo "the terms window was not agreed"; exit 1; }

if [[ -z "${DISPLAY:-}" ]]; then
  echo "no DISPLAY: the real window's screenshots were not compared"
  exit 0
fi
# The home agreed to the terms in the first run, so the real window opens straight away.
{ echo "answer button OK"; pages "$out/x11"; } >"$out/x11.txt"
"$drive" --x11 "$out/home" "$program" "$out/x11.txt" | tee "$out/x11-output.txt"
for shot in home search card; do
  echo -n "$shot: "
  "$drive" --compare "$out/offscreen/$shot.png" "$out/x11/$shot.png"
done

# Coin and player keys typed on the real window reach it: two coins of input 1 make 2 credits,
# and the volume key puts the volume one step up.
mkdir -p "$out/coins/Zelvora"
printf '{\n    "GameState": true,\n    "Credit": 0,\n    "FreePlay": false,\n    "CoinVal1": 1,\n    "Input1IsPercent": false\n}\n' \
  >"$out/coins/Zelvora/Zelvora.pref"
printf '%s\n' "answer button OK" "text VolumeBar" "key code 190" "key code 190" "text CreditLabel" \
  "key code 198" "text VolumeBar" "quit" >"$out/keys.txt"
"$drive" --x11 "$out/coins" "$program" "$out/keys.txt" | tee "$out/keys-output.txt"
grep -qx 'text CreditLabel: 2' "$out/keys-output.txt" || { echo "the coins did not count"; exit 1; }
[[ $(grep -c '^text VolumeBar:' "$out/keys-output.txt") -eq 2 &&
   $(grep '^text VolumeBar:' "$out/keys-output.txt" | sort -u | wc -l) -eq 2 ]] ||
  { echo "the volume key did not arrive"; exit 1; }

# Again under another program's window kept above the whole screen (as a dialog of another
# test on the same display would be): the shots still show what the window draws.
mkdir -p "$out/covered"
{ echo "answer button OK"; pages "$out/covered"; } >"$out/covered.txt"
xmessage -name zelvora-cover -title zelvora-cover -geometry 1280x800+0+0 cover &
cover=$!
( while kill -0 $cover 2>/dev/null; do
    xdotool search --name '^zelvora-cover$' windowraise >/dev/null 2>&1 || true
    sleep 0.05
  done ) &
raiser=$!
trap 'kill $cover $raiser 2>/dev/null || true' EXIT
"$drive" --x11 "$out/home" "$program" "$out/covered.txt" >"$out/covered-output.txt"
kill $cover $raiser 2>/dev/null || true
for shot in home search card; do
  echo -n "$shot under a window: "
  "$drive" --compare "$out/offscreen/$shot.png" "$out/covered/$shot.png"
done
echo "journey passed"
