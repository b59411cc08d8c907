#!/usr/bin/env bash
# The full scan against a music server's fresh database build of the same folder: MPD with a
# null audio output on a socket in a temporary folder, `mpc update --wait`, stopped again.
# Pairs are interleaved (scan, then server) and the medians printed, with cores and load.
#
#   bench/scan_vs_mpd.sh BUILD-FOLDER [FILES [PAIRS]]
set -euo pipefail
build=$1
files=${2:-2000}
pairs=${3:-5}
tool=$build/bench/scan_folder

# The server is needed for the comparison only: installed here, not by scripts/install-deps.
if ! command -v mpd >/dev/null || ! command -v mpc >/dev/null; then
  sudo=; [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get install -y --no-install-recommends mpd mpc
fi

work=$(mktemp -d)
trap 'mpd --kill "$work/mpd.conf" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
echo "making $files files in $work/music ..."
"$tool" make "$work/music" "$files"

cat >"$work/mpd.conf" <<CONF
music_directory "$work/music"
db_file "$work/mpd.db"
state_file "$work/mpd.state"
pid_file "$work/mpd.pid"
log_file "$work/mpd.log"
bind_to_address "$work/mpd.socket"
auto_update "no"
audio_output {
  type "null"
  name "null"
}
CONF

now() { date +%s%N; }
scans=() servers=()
for ((i = 1; i <= pairs; i++)); do
  rm -rf "$work/program"
  line=$("$tool" scan "$work/music" "$work/program")
  scan_ms=${line#scan_ms }; scan_ms=${scan_ms%% *}
  scans+=("$scan_ms")

  rm -f "$work/mpd.db" "$work/mpd.state"
  mpd "$work/mpd.conf"
  for _ in $(seq 50); do [[ -S "$work/mpd.socket" ]] && break; sleep 0.1; done
  start=$(now)
  mpc -q -h "$work/mpd.socket" update --wait
  end=$(now)
  mpd --kill "$work/mpd.conf"
  server_ms=$(( (end - start) / 1000000 ))
  servers+=("$server_ms")
  echo "pair $i: scan ${scan_ms} ms ($line), server ${server_ms} ms"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ms=$(median "${scans[@]}")
mm=$(median "${servers[@]}")
echo "files $files, pairs $pairs, cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median scan $ms ms, median server $mm ms, ratio $(awk -v a="$ms" -v b="$mm" 'BEGIN {printf "%.2f", a / b}')"
