#!/usr/bin/env bash
# The drive import of a stick with one real track, alone ("none") and beside a 2 GB sparse
# file of zeros named .mp3 ("zeros"), through zelvora-drive (the real window, offscreen). The
# import is timed from the touch that starts it until its banner is up; RUNS runs of each case
# (default 3), the median printed.
#
#   bench/import_beside_zeros.sh BUILD-FOLDER [CASE ...]      (default: none zeros)
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cases=("$@")
[[ ${#cases[@]} -eq 0 ]] && cases=(none zeros)
runs=${RUNS:-3}
drive=$build/tests/drive/Zelvora
[[ -x $drive ]] || { echo "build zelvora-drive in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --mp3 "$work/own.mp3" 2 "Own" "Owner" "Mine" Rock
"$drive" --mp3 "$work/stick.mp3" 3 "Stranger Song" "Stranger" "Live" Jazz

for case in "${cases[@]}"; do
  times=()
  for ((run = 0; run < runs; ++run)); do
    rm -rf "$work/home" "$work/program" "$work/music" "$work/usb"
    mkdir -p "$work/home" "$work/program" "$work/music/Rock" "$work/usb"
    ln -s "$build/bin/Zelvora Resources" "$work/program/Zelvora Resources"
    cp -r "$build/bin/Catalog" "$build/bin/Genre Images" "$work/program/"
    cp "$work/own.mp3" "$work/music/Rock/"
    cp "$work/stick.mp3" "$work/usb/1.mp3"
    [[ $case == zeros ]] && truncate -s 2G "$work/usb/zeros.mp3"
    cat >"$work/steps.txt" <<STEPS
answer button OK
touch 300 350
goto 1
answer folder $work/music
touch 348 97
advance 2000
drive in $work/usb
goto 8
touch 300 130
host date +%s%N >"$work/before"
touch 824 498
advance 1500
drive out
advance 1500
drive in $work/usb
advance 1000
host date +%s%N >"$work/after"
text MessageContainer1
quit
STEPS
    (cd "$work" && ZELVORA_AUDIO_SINK=fakesink "$drive" home program steps.txt >"$work/out" 2>"$work/err")
    times+=($(( ($(cat "$work/after") - $(cat "$work/before")) / 1000000 )))
    banner=$(grep '^text MessageContainer1' "$work/out")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  echo "case $case import_ms median $median (${times[*]}) $banner"
done
echo "cores $(nproc) load $(cut -d' ' -f1-3 /proc/loadavg)"
