#!/usr/bin/env bash
# The program's start against its floor: from the exec to the end of the first frame drawn on
# a window of the main window's size (983x558), timed by a probe preloaded into each process,
# for a bare GTK window of that size, the program without a catalog and the program with a
# generated catalog of TRACKS tracks. The three run interleaved, ROUNDS times each, pinned to
# the processors CPUS (taskset), on the display in DISPLAY (under xvfb-run when there is none);
# the medians are printed. The home is that of a first run whose guest agreed to the terms, so
# the program's window shows the genre tiles; a round counts only if the timed frame of the
# catalog's start shows them (the first tile's caption strip is black there).
#
#   bench/start_vs_gtk.sh BUILD-FOLDER [TRACKS [ROUNDS [CPUS]]]
set -euo pipefail
build=$(cd "$1" && pwd)
tracks=${2:-20000}
pairs=${3:-11}
cpus=${4:-0-3}
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Program folders of their own beside the build's resources, and a home that agreed.
for p in empty full; do
  mkdir -p "$work/$p"
  cp "$build/bin/Zelvora" "$work/$p/"
  ln -s "$build/bin/Zelvora Resources" "$work/$p/Zelvora Resources"
  ln -s "$build/bin/Genre Images" "$work/$p/Genre Images"
done
"$build/bench/write_catalog" "$work/full" "$tracks"
mkdir -p "$work/home/Zelvora"

# A first run's preference file: the program writes it at its first start; then the terms are
# taken as agreed, and only that line differs.
( cd "$work/full" && HOME="$work/home" ZELVORA_AUDIO_SINK=fakesink timeout 30 ./Zelvora \
    2>"$work/first-run.err" & pid=$!
  for _ in $(seq 100); do grep -q 'signals ready' "$work/first-run.err" && break; sleep 0.1; done
  # A quit before the settings have loaded saves nothing: give the start a moment.
  sleep 2
  kill -TERM "$pid"; wait "$pid" ) || true
pref="$work/home/Zelvora/Zelvora.pref"
grep -q '"GameState": false' "$pref" || { echo "no first-run preference file was written" >&2; exit 1; }
sed 's/"GameState": false/"GameState": true/' "$pref" >"$work/first-run.pref"

# The first tile's caption strip, in window coordinates: black where a tile is drawn.
tile_pixel=20,190
probe() {  # one run of the command: "MS R G B" (milliseconds to the first frame, its pixel)
  cp "$work/first-run.pref" "$pref"
  ( cd "$2" && HOME="$work/home" ZELVORA_AUDIO_SINK=fakesink ZELVORA_PROBE_SIZE=983x558 \
      ZELVORA_PROBE_PIXEL=$tile_pixel LD_PRELOAD="$build/bench/libfirst_frame_probe.so" \
      ZELVORA_PROBE_START=$(date +%s%N) timeout 30 taskset -c "$cpus" "$1" 2>/dev/null |
      awk '/^first_frame_ms/ {ms = $2} /^first_frame_pixel/ {px = $2 " " $3 " " $4} END {print ms, px}' )
}
bare=() empty=() full=()
for ((i = 1; i <= pairs; i++)); do
  read -r b _ < <(probe "$build/bench/bare_window" "$work")
  read -r e _ < <(probe ./Zelvora "$work/empty")
  read -r f fpx < <(probe ./Zelvora "$work/full")
  if [[ "$fpx" != "0 0 0" ]]; then
    echo "run $i: not counted, the catalog's frame shows no tile at $tile_pixel (pixel ${fpx:-none})"
    continue
  fi
  bare+=("$b") empty+=("$e") full+=("$f")
  echo "run $i: bare GTK $b ms, no catalog $e ms, $tracks tracks $f ms, load $(cut -d' ' -f1 /proc/loadavg)"
done
[[ ${#full[@]} -gt 0 ]] || { echo "no round counted" >&2; exit 1; }

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mb=$(median "${bare[@]}") me=$(median "${empty[@]}") mf=$(median "${full[@]}")
echo "rounds ${#full[@]} of $pairs, tracks $tracks, processors $cpus of $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median bare $mb ms, no catalog $me ms ($(awk -v a="$me" -v b="$mb" 'BEGIN {printf "%.2f", a / b}') x bare)," \
  "$tracks tracks $mf ms ($(awk -v a="$mf" -v b="$me" 'BEGIN {printf "%.2f", a / b}') x no catalog)"
