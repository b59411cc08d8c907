#!/usr/bin/env bash
# Starts the real program on the X display: its window "Zelvora" must appear at 983x558 and
# show something; then SIGTERM must end it as a normal quit (status 0).
set -euo pipefail
program=$1
out=$2
shot=$3
mkdir -p "$out"
# A home of its own: the first run writes its preference file there, never in the user's.
rm -rf "$out/home"
mkdir -p "$out/home"
export HOME="$out/home"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }

cd "$(dirname "$program")"
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
# On a failure the program's standard error goes with the test's output.
trap 'status=$?; kill -KILL $pid 2>/dev/null || true
      ((status == 0)) || { echo "--- the program'"'"'s standard error:"; cat "$out/stderr.txt"; }' EXIT

wid=""
# Up to a minute: a sanitizer build starts slowly.
for _ in $(seq 1 600); do
  wid=$(xdotool search --onlyvisible --name '^Zelvora$' 2>/dev/null | head -n1 || true)
  [[ -n "$wid" ]] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; exit 1; }
  sleep 0.1
done
[[ -n "$wid" ]] || { echo "no window titled Zelvora"; exit 1; }
# Taken until the window shows something (it may still be painting), at most a minute
# (a sanitizer build paints slowly).
for _ in $(seq 1 300); do
  read -r size colours _ < <("$shot" "$wid" "$out/screenshot.png" || true)
  [[ "${colours:-0}" -ge 2 ]] && break
  sleep 0.2
done
echo "window $wid: $size, $colours colours, screenshot $out/screenshot.png"
[[ "$size" == "983x558" ]] || { echo "unexpected size $size"; exit 1; }
[[ "$colours" -ge 2 ]] || { echo "the screenshot is blank"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
echo "smoke test passed"
