#!/usr/bin/env bash
# Months of videos, in hours: the real window (offscreen, fake audio sink) plays background
# music from CLIPS MP4 clips of 45 s while a guest picks one of them every two minutes, for
# MINUTES minutes. Each minute, half-way between picks, the program's resident memory,
# descriptors and threads are written to OUT/samples.tsv; at the end (or on an interrupted
# run, with what there is) OUT/verdict.txt holds the highest RSS of minutes 5-15 and of each
# 15-minute window after, and the spread of the descriptors.
#
#   bench/video_soak.sh DRIVE PROGRAM-FOLDER OUT [MINUTES [CLIPS [WIDTHxHEIGHTxFPS]]]
#
# DRIVE is a zelvora-drive, copied into OUT first (so its build may move on meanwhile),
# PROGRAM-FOLDER the build's bin folder (its resources). SOAK_CPUS, when set, pins the run (taskset -c).
# bench/video_soak.sh --verdict OUT   the verdict of a run so far (or stopped).
set -euo pipefail

samples() {  # OUT: samples.tsv from the drive's lines so far, one rss line a minute
  paste <(grep '^rss: ' "$1/output.txt" | cut -d' ' -f2) <(grep '^fds: ' "$1/output.txt" | cut -d' ' -f2) \
    "$1/threads.txt" | awk -F'\t' 'BEGIN { print "minute\trss_kb\tfds\tthreads" }
      NF >= 3 && $3 != "" { print NR "\t" $1 "\t" $2 "\t" $3 }' >"$1/samples.tsv"
}

verdict() {  # OUT
  samples "$1"
  awk -F'\t' '
    NR > 1 && $2 > 0 { rss[$1] = $2; fds[$1] = $3; thr[$1] = $4; if ($1 > last) last = $1 }
    END {
      base = 0
      for (m = 5; m <= 15; m++) if (m in rss && rss[m] > base) base = rss[m]
      printf "minutes sampled: %d\n", last
      printf "highest RSS, minutes 5-15: %.1f MB\n", base / 1024
      worst = -1e9
      for (w = 15; w < last; w += 15) {
        top = 0
        for (m = w + 1; m <= w + 15; m++) if (m in rss && rss[m] > top) top = rss[m]
        end = w + 15 <= last ? w + 15 : last
        printf "highest RSS, minutes %d-%d: %.1f MB (%+.1f MB)\n", w, end, top / 1024,
          (top - base) / 1024
        if (top - base > worst) worst = top - base
      }
      lo = 1e9; hi = 0; tlo = 1e9; thi = 0
      for (m = 5; m <= last; m++) if (m in fds) {
        if (fds[m] < lo) lo = fds[m]; if (fds[m] > hi) hi = fds[m]
        if (thr[m] < tlo) tlo = thr[m]; if (thr[m] > thi) thi = thr[m]
      }
      printf "descriptors from minute 5: %d-%d; threads: %d-%d\n", lo, hi, tlo, thi
      if (worst > -1e9)
        printf "goal (each window at most 20 MB above minutes 5-15): %s (worst %+.1f MB)\n",
          worst <= 20 * 1024 ? "met" : "missed", worst / 1024
    }' "$1/samples.tsv" | tee "$1/verdict.txt"
}

if [[ ${1:-} == --verdict ]]; then
  verdict "$2"
  exit 0
fi

source=$(realpath "$1")
program=$(realpath "$2")
out=$3
minutes=${4:-120}
clips=${5:-8}
shape=${6:-640x360x25}

rm -rf "$out" && mkdir -p "$out/home" "$out/program" "$out/music/Clips" "$out/bin"
out=$(realpath "$out")
# Named as the program, so that its resources folder is found under the program's name.
drive=$out/bin/Zelvora
cp "$source" "$drive"
cp -r "$program/Zelvora Resources" "$out/program/"
for stock in Catalog "Genre Images"; do
  [[ -d "$program/$stock" ]] && cp -r "$program/$stock" "$out/program/"
done
cd "$out"
for ((i = 1; i <= clips; i++)); do
  "$drive" --mp4 "music/Clips/c$i.mp4" 45 "Clip $i" "Band" "Clips" Clips "$shape"
done

# Each minute rss, fds and the queue from the drive's own steps, the threads through the host's
# shell, whose parent is the drive.
{
  echo "answer button OK"
  echo "touch 300 350"
  echo "clock 2026-05-01 21:00:00"
  echo "goto 1"
  echo "answer folder music"
  echo "touch 348 97"
  echo "advance 2000"
  echo "goto 0"
  echo "advance 3000"
  for ((m = 1; m <= minutes; m++)); do
    if ((m % 2 == 0)); then
      # A paid pick: home, the genre, the album, its first track; then back to the genres,
      # since the page keeps the track tiles and the next pick's touches would each pick.
      echo "goto 0"
      echo "touch 86 110"
      echo "advance 300"
      echo "touch 86 110"
      echo "advance 300"
      echo "touch 86 110"
      echo "advance 500"
      echo "touch 491 500"
      echo "advance 300"
      echo "touch 491 500"
      echo "advance 300"
    fi
    echo "wait 30000"
    echo "rss"
    echo "fds"
    echo "host ls /proc/\$PPID/task | wc -l >>threads.txt"
    echo "queue"
    echo "wait 29000"
  done
  echo "quit"
} >steps.txt

run=("$drive")
[[ -n ${SOAK_CPUS:-} ]] && run=(taskset -c "$SOAK_CPUS" "$drive")
echo "load at start: $(uptime)" >load.txt
: >threads.txt
status=0
ZELVORA_AUDIO_SINK=fakesink "${run[@]}" home program steps.txt >output.txt 2>stderr.txt || status=$?
echo "load at end: $(uptime)" >>load.txt
echo "drive status: $status" >>load.txt
verdict "$out"
