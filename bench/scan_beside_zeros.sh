#!/usr/bin/env bash
# The program's full scan of three good tracks, alone and beside a file that holds no audio:
# CASE "zeros" a 500 MB file of zeros named .mp3 (sparse), "tail" a short track followed by
# 2 GB of zeros (sparse: its start reads as audio, and TagLib then looks through the rest for
# the last frame). The program is zelvora-drive (the real window, offscreen, its main loop
# real); the scan is timed from the touch on the scan button until it returns, and strace
# records the main thread's polls meanwhile: the longest gap between two of them is how long
# the window could not take an event (the settings page is painted first: its first paint is
# slow of its own). TERM_AFTER=S sends a TERM S seconds after the touch and
# prints how long the program took to end after it.
#
#   bench/scan_beside_zeros.sh BUILD-FOLDER [CASE ...]      (default: none zeros)
#   TERM_AFTER=3 bench/scan_beside_zeros.sh BUILD-FOLDER tail
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cases=("$@")
[[ ${#cases[@]} -eq 0 ]] && cases=(none zeros)
drive=$build/tests/drive/Zelvora
[[ -x $drive ]] || { echo "build zelvora-drive in $build first" >&2; exit 2; }
term=${TERM_AFTER:-}
work=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT; [[ -n ${KEEP:-} ]] && echo "work $work"

for n in 1 2 3; do "$drive" --mp3 "$work/track$n.mp3" 3 "Song $n" "Artist" "Album" Rock; done
"$drive" --mp3 "$work/short.mp3" 1 "Tail" "Artist" "Album" Rock

for case in "${cases[@]}"; do
  rm -rf "$work/home" "$work/program" "$work/music"
  mkdir -p "$work/home" "$work/program" "$work/music"
  ln -s "$build/bin/Zelvora Resources" "$work/program/Zelvora Resources"
  cp -r "$build/bin/Catalog" "$build/bin/Genre Images" "$work/program/"
  cp "$work"/track?.mp3 "$work/music/"
  case $case in
    none) ;;
    zeros) truncate -s 500M "$work/music/zeros.mp3" ;;
    tail)
      cp "$work/short.mp3" "$work/music/tail.mp3"
      truncate -s +2G "$work/music/tail.mp3"
      ;;
    *) echo "no case $case" >&2; exit 2 ;;
  esac
  killer=
  [[ -n $term ]] && killer="host (sleep $term; date +%s%N >\"$work/term\"; kill -TERM \$PPID) >/dev/null 2>&1 &"
  cat >"$work/steps.txt" <<STEPS
answer button OK
touch 300 350
goto 1
shot settings.png
answer folder $work/music
host date +%s%N >"$work/before"
$killer
touch 348 97
host date +%s%N >"$work/after"
progress
quit
STEPS
  rm -f "$work/before" "$work/after" "$work/term"
  (cd "$work" && TZ=UTC ZELVORA_AUDIO_SINK=fakesink strace -f -tt -e trace=${TRACE:-poll,ppoll} \
     -o "$work/polls" "$drive" home program steps.txt >"$work/out" 2>"$work/err") || true
  ended=$(date +%s%N)
  pid=$(head -1 "$work/polls" | cut -d' ' -f1)
  before=$(cat "$work/before")
  after=$(cat "$work/after" 2>/dev/null || echo "$ended")
  # The main thread's polls (its id is the process's) between the touch and its end, as
  # nanoseconds since midnight; the longest gap between two.
  gap=$(awk -v pid="$pid" -v from="$before" -v to="$after" '
    function ns(t,  h) { split(t, h, ":"); return ((h[1] * 60 + h[2]) * 60 + h[3]) * 1e9 }
    BEGIN { day = 86400e9; base = int(from / day) * day; from -= base; to -= base }
    $1 == pid && $3 ~ /^(poll|ppoll)\(/ { t = ns($2); if (t < from || t > to) next
      if (last && t - last > max) max = t - last; last = t }
    END { printf "%.1f", max / 1e6 }' "$work/polls")
  scan_ms=$(( (after - before) / 1000000 ))
  line="case $case scan_ms $scan_ms longest_poll_gap_ms $gap"
  if [[ -f $work/term ]]; then
    line+=" exit_after_term_ms $(( (ended - $(cat "$work/term")) / 1000000 ))"
  fi
  echo "$line tracks $(grep -o '<Track ' "$work/program/Catalog/Catalog.xml" 2>/dev/null | wc -l)"
  grep -h "passed over" "$work/err" | sed 's/^/  /' || true
done
echo "cores $(nproc) load $(cut -d' ' -f1-3 /proc/loadavg)"
