#!/usr/bin/env bash
# The full scan against a music server building a fresh database of the same folder, whole
# process against whole process: the scan_folder program from start to exit, and MPD (a null
# audio output, a socket in a temporary folder) from start through `mpc update --wait` to its
# exit. Both get wall time and CPU (user + system, all threads). The library is albums of ten
# MP3s, each album with a picture of its own. Pairs are interleaved (scan, then server) and
# the medians printed, with cores and load. For each count in BUSY (default 0) the pairs run
# with that many busy loops beside them, all on the one library: "0 16" gives a quiet run and
# one under load.
#
#   bench/scan_vs_mpd.sh BUILD-FOLDER [FILES [PAIRS [BUSY]]]
#
# MUSIC=FOLDER takes a library made before by `scan_folder albums FOLDER FILES` instead of
# making one (a library of 20,000 files takes minutes to make).
set -euo pipefail
build=$1
files=${2:-2000}
pairs=${3:-5}
busies=${4:-0}
tool=$build/bench/scan_folder

source "$(dirname "$0")/mpd-peer.sh"

work=$(mktemp -d)
loops=()
cleanup() {
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  mpd --kill "$work/mpd.conf" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
music=${MUSIC:-$work/music}
if [[ -z ${MUSIC:-} ]]; then
  echo "making $files files in $music ..."
  "$tool" albums "$music" "$files"
fi

write_mpd_conf "$music" "$work"


# A wait that starts no process, so the server's side is not charged for the polling.
mkfifo "$work/tick"
pause() { read -rt 0.005 <>"$work/tick" || true; }
TIMEFORMAT='%R %U %S'
# "wall cpu" in ms from bash's `time` output "real user sys" in s.
as_ms() { awk '{printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000}' "$1"; }

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

run() {
  local busy=$1
  loops=()
  for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    loops+=($!)
  done
  scan_walls=() scan_cpus=() server_walls=() server_cpus=()
  for ((i = 1; i <= pairs; i++)); do
    rm -rf "$work/program"
    mkdir -p "$work/program"
    if ! { time "$tool" scan "$music" "$work/program" >"$work/scan.out" 2>"$work/scan.err"; } \
      2>"$work/scan.time"; then
      echo "pair $i: the scan failed: $(cat "$work/scan.err")"
      continue
    fi
    read -r scan_wall scan_cpu < <(as_ms "$work/scan.time")
    scan_walls+=("$scan_wall") scan_cpus+=("$scan_cpu")

    rm -f "$work/mpd.db" "$work/mpd.state" "$work/mpd.socket"
    { time {
        mpd --no-daemon "$work/mpd.conf" &
        server=$!
        until [[ -S "$work/mpd.socket" ]] || ! kill -0 "$server" 2>/dev/null; do pause; done
        # The socket is there a moment before the server listens on it.
        for ((try = 1; ; try++)); do
          mpc -q -h "$work/mpd.socket" update --wait 2>"$work/mpc.err" && break
          if ((try == 2000)); then echo "mpc failed: $(cat "$work/mpc.err")" >&2; break; fi
          pause
        done
        kill -TERM "$server"
        wait "$server" || true
      } 2>"$work/server.err"; } 2>"$work/server.time"
    if grep -q "mpc failed" "$work/server.err"; then
      echo "pair $i: the server's update failed: $(cat "$work/server.err")"
      continue
    fi
    read -r server_wall server_cpu < <(as_ms "$work/server.time")
    server_walls+=("$server_wall") server_cpus+=("$server_cpu")
    echo "pair $i: scan wall ${scan_wall} ms cpu ${scan_cpu} ms ($(cat "$work/scan.out")), " \
         "server wall ${server_wall} ms cpu ${server_cpu} ms"
  done

  sw=$(median "${scan_walls[@]}") sc=$(median "${scan_cpus[@]}")
  mw=$(median "${server_walls[@]}") mc=$(median "${server_cpus[@]}")
  echo "files $files, pairs $pairs, busy loops $busy, cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "median scan wall $sw ms cpu $sc ms; server wall $mw ms cpu $mc ms"
  echo "ratio wall $(ratio "$sw" "$mw"), cpu $(ratio "$sc" "$mc")"
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${loops[@]}" 2>/dev/null || true
  loops=()
}

for busy in $busies; do run "$busy"; done
