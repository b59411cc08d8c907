#!/usr/bin/env bash
# The first search after the catalog loads, in the real window: Return on the search page to
# the end of the first frame that differs from the page at the press (a probe preloaded into
# the program), for a generated catalog of TRACKS tracks as it is ("plain"), with one title of
# 320 KB of alternating combining marks ("huge"), and with 1,000 titles of 1,024 such marks
# ("marks"). The text typed is TEXT, which finds one screen of tracks and none of the odd
# titles. The three run interleaved, ROUNDS times each, on the display in DISPLAY (under
# xvfb-run when there is none); the medians are printed. With SHOTS set to a folder, the
# timed frame of each kind's last round is saved there, to see what was timed.
#
#   bench/first_search_real.sh BUILD-FOLDER [TRACKS [ROUNDS [TEXT]]]
set -euo pipefail
build=$(cd "$1" && pwd)
tracks=${2:-20000}
rounds=${3:-5}
text=${4:-TITLE 19}
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kinds=(plain huge marks)
for k in "${kinds[@]}"; do
  mkdir -p "$work/$k"
  cp "$build/bin/Zelvora" "$work/$k/"
  ln -s "$build/bin/Zelvora Resources" "$work/$k/Zelvora Resources"
  ln -s "$build/bin/Genre Images" "$work/$k/Genre Images"
  "$build/bench/write_catalog" "$work/$k" "$tracks"
done
# The odd titles take the place of the last tracks' titles: U+0301 and U+0316 alternate, so
# putting them in canonical order moves every other one.
python3 - "$work" "$tracks" <<'EOF'
import re, sys
work, tracks = sys.argv[1], int(sys.argv[2])
def odd(kind, count, marks):
    path = f"{work}/{kind}/Catalog/Catalog.xml"
    xml = open(path, encoding="utf-8").read()
    title = "\u0301\u0316" * (marks // 2)
    for i in range(tracks - count, tracks):
        xml, n = re.subn(f'Title="Title {i}"', f'Title="{title}"', xml, count=1)
        assert n == 1, i
    open(path, "w", encoding="utf-8").write(xml)
odd("huge", 1, 320 * 1024 // 2)
odd("marks", 1000, 1024)
EOF
mkdir -p "$work/home/Zelvora"

# A first run's preference file with the terms taken as agreed, so the window shows the genres:
# the program writes it at its first quit, once its window is drawn.
( cd "$work/plain" && HOME="$work/home" ZELVORA_AUDIO_SINK=fakesink ZELVORA_PROBE_SIZE=983x558 \
    LD_PRELOAD="$build/bench/libreturn_frame_probe.so" timeout 120 ./Zelvora \
    >"$work/first-run.out" 2>/dev/null & pid=$!
  for _ in $(seq 600); do grep -q probe_ready "$work/first-run.out" && break; sleep 0.1; done
  sleep 1
  kill -TERM "$pid"; wait "$pid" ) || true
pref="$work/home/Zelvora/Zelvora.pref"
grep -q '"GameState": false' "$pref" || { echo "no first-run preference file was written" >&2; exit 1; }
sed 's/"GameState": false/"GameState": true/' "$pref" >"$work/first-run.pref"

# One run: start, open the search page by Return, type the text, Return; prints the ms.
probe() {
  local kind=$1 out="$work/$1.out"
  cp "$work/first-run.pref" "$pref"
  ( cd "$work/$kind" && HOME="$work/home" ZELVORA_AUDIO_SINK=fakesink ZELVORA_PROBE_SIZE=983x558 \
      ZELVORA_PROBE_SKIP=1 ZELVORA_PROBE_SHOT="$work/$kind.png" \
      LD_PRELOAD="$build/bench/libreturn_frame_probe.so" timeout 120 ./Zelvora \
      >"$out" 2>/dev/null ) &
  local pid=$!
  for _ in $(seq 600); do grep -q probe_ready "$out" 2>/dev/null && break; sleep 0.1; done
  sleep 3  # the catalog loaded and the genres drawn
  local win
  win=$(xdotool search --sync --onlyvisible --name Zelvora | head -1)
  xdotool windowfocus --sync "$win"
  xdotool key Return
  sleep 1
  xdotool type --delay 30 "$text"
  sleep 1
  xdotool key Return
  wait "$pid" || true
  awk '/^return_to_frame_ms/ {print $2}' "$out"
  if [[ -n ${SHOTS:-} && -f "$work/$kind.png" ]]; then cp "$work/$kind.png" "$SHOTS/$kind.png"; fi
}
declare -A got
for ((i = 1; i <= rounds; i++)); do
  line="round $i:"
  for k in "${kinds[@]}"; do
    ms=
    for _ in 1 2 3; do  # a run whose keys came before the window took them times nothing
      ms=$(probe "$k")
      [[ -n $ms ]] && break
    done
    got[$k]+="$ms "
    line+=" $k ${ms:-none} ms,"
  done
  echo "$line load $(cut -d' ' -f1 /proc/loadavg)"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mp=$(median ${got[plain]}) mh=$(median ${got[huge]}) mm=$(median ${got[marks]})
echo "tracks $tracks, rounds $rounds, text \"$text\", cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median plain $mp ms, with the 320 KB title $mh ms (+$(awk -v a="$mh" -v b="$mp" 'BEGIN {printf "%.1f", a - b}') ms)," \
  "with 1,000 titles of 1,024 marks $mm ms (+$(awk -v a="$mm" -v b="$mp" 'BEGIN {printf "%.1f", a - b}') ms)"
