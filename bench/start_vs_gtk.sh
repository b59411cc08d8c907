#!/usr/bin/env bash
# The program's start against its floor: from the exec to the end of the first frame drawn on
# a window of the main window's size (983x558), timed by a probe preloaded into each process,
# for a bare GTK window of that size, the program without a catalog and the program with a
# generated catalog of TRACKS tracks. The three run interleaved, PAIRS times each, on the
# display in DISPLAY (under xvfb-run when there is none); the medians are printed.
#
#   bench/start_vs_gtk.sh BUILD-FOLDER [TRACKS [PAIRS]]
set -euo pipefail
build=$(cd "$1" && pwd)
tracks=${2:-20000}
pairs=${3:-5}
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

probe() {  # the first-frame milliseconds of one run of the command
  ( cd "$2" && HOME="$work/home" ZELVORA_AUDIO_SINK=fakesink ZELVORA_PROBE_SIZE=983x558 \
      LD_PRELOAD="$build/bench/libfirst_frame_probe.so" ZELVORA_PROBE_START=$(date +%s%N) \
      timeout 30 "$1" 2>/dev/null | sed -n 's/^first_frame_ms //p' )
}
bare=() empty=() full=()
for ((i = 1; i <= pairs; i++)); do
  printf '{"GameState": true}' >"$work/home/Zelvora/Zelvora.pref"
  b=$(probe "$build/bench/bare_window" "$work")
  e=$(probe ./Zelvora "$work/empty")
  f=$(probe ./Zelvora "$work/full")
  bare+=("$b") empty+=("$e") full+=("$f")
  echo "run $i: bare GTK $b ms, no catalog $e ms, $tracks tracks $f ms"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mb=$(median "${bare[@]}") me=$(median "${empty[@]}") mf=$(median "${full[@]}")
echo "pairs $pairs, tracks $tracks, cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median bare $mb ms, no catalog $me ms ($(awk -v a="$me" -v b="$mb" 'BEGIN {printf "%.2f", a / b}') x bare)," \
  "$tracks tracks $mf ms ($(awk -v a="$mf" -v b="$me" 'BEGIN {printf "%.2f", a / b}') x no catalog)"
