#!/usr/bin/env bash
# The real program's full scan against a music server building a fresh database of the same
# folder. The program is zelvora-drive (the program's own window, offscreen): the scan is
# timed from the touch on the scan button until the touch returns with the new catalog
# loaded, wall time and the CPU of the whole process (every thread), read from /proc around
# that touch. MPD (a null audio output, a socket in a temporary folder) is timed whole, from
# its start through `mpc update --wait` to its exit. Pairs are interleaved and the order
# alternates (odd pairs the program first, even pairs the server first); the medians are
# printed with cores and load. Before the pairs, one untimed run of each checks the input:
# the folder holds FILES music files, the catalog the program loaded lists every one of them
# and the server's database counts them all; each timed run of the program is checked too.
#
#   bench/scan_program_vs_mpd.sh BUILD-FOLDER [FILES [PAIRS [BUSY [LIBRARY]]]]
#
# LIBRARY: "albums" (default), albums of ten MP3s, each album with a picture of its own; or
# "plain", the same albums without pictures. BUSY: for each count in it (default 0) the pairs
# run with that many busy loops beside them: "0 $(nproc)" gives a quiet run and one with every
# core busy. MUSIC=FOLDER takes a library made before by `scan_folder LIBRARY FOLDER FILES`.
# The server and its client are installed by mpd-peer.sh when missing (for benchmarks only).
# Offscreen the program runs on a test clock that stands still during the scan, so its progress
# window paints a few frames a scan rather than ten a second.
set -euo pipefail
build=$(cd "$1" && pwd)
files=${2:-2000}
pairs=${3:-5}
busies=${4:-0}
library=${5:-albums}
drive=$build/tests/drive/Zelvora
tool=$build/bench/scan_folder
[[ -x $drive && -x $tool ]] || { echo "build zelvora-drive and scan_folder in $build first" >&2; exit 2; }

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
music=${music%/}
if [[ -z ${MUSIC:-} ]]; then
  echo "making $files files ($library) in $music ..."
  "$tool" "$library" "$music" "$files"
fi
found=$(find "$music" -type f -iname '*.mp3' | wc -l)
if ((found != files)); then
  echo "the library $music holds $found music files, not $files" >&2
  exit 1
fi

write_mpd_conf "$music" "$work"
tick=$(getconf CLK_TCK)

# The program's steps: agree to the terms, the settings page, the folder for the scan's
# dialog; the process's clock and CPU (user and system ticks of all its threads) before and
# after the touch on the scan button; then what the loaded catalog shows.
cat >"$work/steps.txt" <<STEPS
answer button OK
touch 300 350
goto 1
answer folder $music
host echo \$(date +%s%N) \$(cut -d' ' -f14,15 /proc/\$PPID/stat) >"$work/before"
touch 348 97
host echo \$(date +%s%N) \$(cut -d' ' -f14,15 /proc/\$PPID/stat) >"$work/after"
progress
goto 0
tiles
quit
STEPS

# One scan by the program in a fresh home and program folder; prints "wall_ms cpu_ms".
program_scan() {
  rm -rf "$work/home" "$work/program" "$work/before" "$work/after"
  mkdir -p "$work/home" "$work/program"
  ln -s "$build/bin/Zelvora Resources" "$work/program/Zelvora Resources"
  cp -r "$build/bin/Catalog" "$build/bin/Genre Images" "$work/program/"
  if ! (cd "$work" && ZELVORA_AUDIO_SINK=fakesink "$drive" home program steps.txt \
          >"$work/drive.out" 2>"$work/drive.err"); then
    echo "the program's scan failed: $(tail -3 "$work/drive.out" "$work/drive.err")" >&2
    return 1
  fi
  # The catalog it loaded: every file once, the home page showing its genres.
  local tracks
  tracks=$(grep -o ' Path="[^"]*"' "$work/program/Catalog/Catalog.xml" | sort -u | wc -l)
  if ((tracks != files)) || ! grep -q '^progress: (none)$' "$work/drive.out" ||
     ! grep -q '^tiles: Genre ' "$work/drive.out"; then
    echo "the program's catalog lists $tracks of $files files: $(tail -4 "$work/drive.out")" >&2
    return 1
  fi
  read -r t0 u0 s0 <"$work/before"
  read -r t1 u1 s1 <"$work/after"
  echo $(((t1 - t0) / 1000000)) $((((u1 + s1) - (u0 + s0)) * 1000 / tick))
}

# A wait that starts no process, so the server's side is not charged for the polling.
mkfifo "$work/tick"
pause() { read -rt 0.005 <>"$work/tick" || true; }
TIMEFORMAT='%R %U %S'

# The server runs its update on a thread that gives itself idle priority, which gets only what
# no other process on the machine wants (on a busy machine it waits for minutes): once it has,
# it is put back to normal priority, as the program's threads run, so both compete alike. The
# polling until then (a few milliseconds of CPU) is charged to the server.
lift_update_priority() {
  local task stat
  while kill -0 "$1" 2>/dev/null; do
    for task in /proc/"$1"/task/*; do
      read -ra stat <"$task/stat" 2>/dev/null || continue
      # Fields 2 and 41: the name, the policy (5: idle).
      if [[ ${stat[1]} == "(update)" && ${stat[40]} == 5 ]]; then
        chrt --other -p 0 "${task##*/}" >/dev/null 2>&1
        return
      fi
    done
    pause
  done
}

# One fresh database by the server, whole process; prints "wall_ms cpu_ms". CHECK=1 asks the
# server for its song count before it goes (untimed runs only).
server_update() {
  rm -f "$work/mpd.db" "$work/mpd.state" "$work/mpd.socket"
  { time {
      mpd --no-daemon "$work/mpd.conf" &
      server=$!
      lift_update_priority "$server" &
      lifter=$!
      until [[ -S "$work/mpd.socket" ]] || ! kill -0 "$server" 2>/dev/null; do pause; done
      # The socket is there a moment before the server listens on it.
      for ((try = 1; ; try++)); do
        mpc -q -h "$work/mpd.socket" update --wait 2>"$work/mpc.err" && break
        if ((try == 2000)); then echo "mpc failed: $(cat "$work/mpc.err")" >&2; break; fi
        pause
      done
      [[ -n ${CHECK:-} ]] && mpc -h "$work/mpd.socket" stats >"$work/stats" 2>&1
      kill -TERM "$server"
      wait "$server" || true
      wait "$lifter" || true
    } 2>"$work/server.err"; } 2>"$work/server.time"
  if grep -q "mpc failed" "$work/server.err"; then
    echo "the server's update failed: $(cat "$work/server.err")" >&2
    return 1
  fi
  awk '{printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000}' "$work/server.time"
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# The untimed runs: the input checked on both sides (and the files in the page cache).
program_scan >/dev/null
CHECK=1 server_update >/dev/null
songs=$(awk '/^Songs:/ {print $2}' "$work/stats")
if [[ $songs != "$files" ]]; then
  echo "the server's database counts ${songs:-no} songs of $files" >&2
  exit 1
fi
echo "checked: $files files ($library); the program's catalog and the server's database list all"

run() {
  local busy=$1
  loops=()
  for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    loops+=($!)
  done
  local pw=() pc=() sw=() sc=()
  for ((i = 1; i <= pairs; i++)); do
    local order=(program server)
    ((i % 2 == 0)) && order=(server program)
    local p="" s=""
    for side in "${order[@]}"; do
      if [[ $side == program ]]; then p=$(program_scan) || p=""; else s=$(server_update) || s=""; fi
    done
    if [[ -z $p || -z $s ]]; then
      echo "pair $i: left out"
      continue
    fi
    read -r a b <<<"$p"; pw+=("$a") pc+=("$b")
    read -r c d <<<"$s"; sw+=("$c") sc+=("$d")
    echo "pair $i (${order[0]} first): program wall $a ms cpu $b ms, server wall $c ms cpu $d ms"
  done
  ((${#pw[@]} > 0)) || { echo "no pair ran"; return; }
  local mpw mpc_ msw msc
  mpw=$(median "${pw[@]}") mpc_=$(median "${pc[@]}") msw=$(median "${sw[@]}") msc=$(median "${sc[@]}")
  echo "files $files ($library), pairs ${#pw[@]}, busy loops $busy, cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "median program wall $mpw ms cpu $mpc_ ms; server wall $msw ms cpu $msc ms"
  echo "ratio wall $(ratio "$mpw" "$msw"), cpu $(ratio "$mpc_" "$msc")"
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${loops[@]}" 2>/dev/null || true
  loops=()
}

for busy in $busies; do run "$busy"; done
