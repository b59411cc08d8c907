#!/usr/bin/env bash
# A TERM during the tag write-back of an imported copy whose tail is 300 MB of junk bytes (a
# step TagLib cannot stop): the time from the TERM to the program's end, ROUNDS times, then
# what the next start leaves of the run (it must leave nothing). Through the scripted driver,
# offscreen, as the import's cut test runs it.
#
#   bench/quit_during_writeback.sh BUILD-FOLDER [ROUNDS]
set -euo pipefail
. "$(dirname "$0")/../tests/journeys/cuts-common.sh"
build=$(cd "$1" && pwd)
rounds=${2:-3}
drive=$build/tests/zelvora-drive
program=$build/bin
export ZELVORA_AUDIO_SINK=fakesink
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cuts_program_folder "$program" Rock
"$drive" --mp3 usb/big.mp3 2 "Big Song" "Stranger" "Live" Jazz
head -c 300M /dev/urandom >>usb/big.mp3
size=$(stat -c %s usb/big.mp3)
cuts_setup_steps >steps.txt
"$drive" home program steps.txt >setup.txt 2>&1 || { cat setup.txt; exit 1; }
cat >import.txt <<'STEPS'
advance 1500
drive in usb
advance 1500
STEPS
cp -a .usb.out usb.template
cp -a home home.template
cp -a program program.template
for round in $(seq 1 "$rounds"); do
  rm -rf home program music/Imported usb .usb.out
  cp -a usb.template .usb.out
  cp -a home.template home
  cp -a program.template program
  "$drive" home program import.txt >run.txt 2>run-stderr.txt &
  pid=$!
  # The copy is whole under its temporary name: its tags are written back next.
  until [[ -n $(find music/Imported -type f -size "${size}c" 2>/dev/null) ]]; do
    kill -0 "$pid" 2>/dev/null || { echo "round $round: ended before the write-back"; cat run-stderr.txt; exit 1; }
    sleep 0.02
  done
  start=$(date +%s.%N)
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  end=$(date +%s.%N)
  printf 'round %d: ended %.2f s after the TERM, status %d\n' "$round" "$(echo "$end - $start" | bc)" "$status"
  grep -q "did not stop within" run-stderr.txt && echo "  (ended by the bound on a held quit)" || true
done
# The next start takes the run back.
printf 'advance 1500\n' >again.txt
"$drive" home program again.txt >again-out.txt 2>again-stderr.txt
left=$(find music/Imported -type f 2>/dev/null | wc -l)
journal=$(ls -A program/Catalog/.import-journal 2>/dev/null | wc -l)
echo "after the next start: $left files in Imported, $journal in the journal folder"
grep -c 'Stranger' program/Catalog/Catalog.xml | sed 's/^/catalog entries of the run: /' || true
