#!/usr/bin/env bash
# A search of every track on the jukebox against a music server's title search of the same
# library: a generated library of FILES MP3s scanned by the program and by MPD (null audio
# output, socket in a temporary folder); then, interleaved, one search on the real window
# offscreen (the search key until its results are painted) and one `mpc search title TEXT`
# over the socket, the whole mpc process timed by wall clock. Every title of the library
# begins with "Title ", so TEXT "ti" finds all of them on both sides.
#
#   bench/search_vs_mpd.sh BUILD-FOLDER [FILES [PAIRS [TEXT]]]
set -euo pipefail
build=$1
files=${2:-20000}
pairs=${3:-5}
text=${4:-ti}

source "$(dirname "$0")/mpd-peer.sh"
run=; [[ -z ${DISPLAY:-} ]] && run="xvfb-run -a -s -screen\ 0\ 1280x800x24"

work=$(mktemp -d)
trap 'mpd --kill "$work/mpd.conf" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
echo "making $files files in $work/music and scanning them ..."
"$build/bench/scan_folder" make "$work/music" "$files"
"$build/bench/scan_folder" scan "$work/music" "$work/program" >/dev/null

write_mpd_conf "$work/music" "$work"
mpd "$work/mpd.conf"
for _ in $(seq 50); do [[ -S "$work/mpd.socket" ]] && break; sleep 0.1; done
mpc -q -h "$work/mpd.socket" update --wait

now() { date +%s%N; }
ours=() servers=()
for ((i = 1; i <= pairs; i++)); do
  line=$(eval $run '"$build/bench/search_catalog"' '"$work/program"' '"$text"' 2>/dev/null | grep '^search_ms')
  ms=${line#search_ms }; ms=${ms%% *}
  ours+=("$ms")
  start=$(now)
  found=$(mpc -h "$work/mpd.socket" search title "$text" | wc -l)
  end=$(now)
  server_ms=$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) / 1e6}')
  servers+=("$server_ms")
  echo "pair $i: jukebox ${ms} ms ($line), server ${server_ms} ms (results $found)"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mo=$(median "${ours[@]}")
mm=$(median "${servers[@]}")
echo "files $files, pairs $pairs, text \"$text\", cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median jukebox $mo ms, median server $mm ms, ratio $(awk -v a="$mo" -v b="$mm" 'BEGIN {printf "%.2f", a / b}')"
