#!/usr/bin/env bash
# Times the steps of a journey of a stalled file (tests/journeys/*-of-a-stalled-file.journey)
# run through zelvora-drive with the stall shim: each output line of the drive with the
# milliseconds since the step before it. The journey's own run (ctest) must have been made
# first: its folder holds the music, the program folder and the steps. The drive waits for no
# file work (ZELVORA_FRESH_FILE_WORK_MS=0), so each figure is the program's own answer time.
#
#   bench/stalled-pick.sh BUILD-FOLDER pick|open
set -euo pipefail
build=$(readlink -f "$1")
kind=$2
out=$build/journeys/$kind-of-a-stalled-file
cd "$out"
rm -rf home program/Catalog/Catalog.xml armed release stall.log
mkdir -p home
export ZELVORA_AUDIO_SINK=fakesink ZELVORA_FRESH_FILE_WORK_MS=0 ZELVORA_STALL_PATH="$PWD/music/Rock/b.mp3" \
  ZELVORA_STALL_ARM="$PWD/armed" ZELVORA_STALL_RELEASE="$PWD/release" \
  ZELVORA_STALL_LOG="$PWD/stall.log" LD_PRELOAD="$build/tests/libzelvora_stall_open.so"
last=$(date +%s%N)
"$build/tests/zelvora-drive" home program steps.txt 2>/dev/null | while IFS= read -r line; do
  now=$(date +%s%N)
  printf '%6d ms  %s\n' $(((now - last) / 1000000)) "$line"
  last=$now
done
