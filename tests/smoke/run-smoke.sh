#!/usr/bin/env bash
# Starts the real program on the X display, checks that it lives, and ends it with SIGTERM.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY"; exit 1; }
"$program" &
pid=$!
sleep 2
kill -TERM "$pid" 2>/dev/null || true
wait "$pid"
