#!/usr/bin/env bash
# The real program on the X display with a message box in front (no catalog to load): the coin
# key of input 1 ("¾"), typed at the message box, must count one credit and reach the
# preference file at once, while the box is still up.
set -euo pipefail
program=$1
out=$2
type_keysym=$3  # types one key symbol at the focused window
rm -rf "$out"
mkdir -p "$out/home/Zelvora"
export HOME="$out/home"
pref="$HOME/Zelvora/Zelvora.pref"
printf '{\n    "GameState": true,\n    "Credit": 0,\n    "FreePlay": false,\n    "CoinVal1": 1,\n    "Input1IsPercent": false\n}\n' >"$pref"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }

# A program folder of its own, without a catalog: the start tells so in a message box.
mkdir -p "$out/program"
cp "$program" "$out/program/"
ln -s "$(dirname "$program")/$(basename "$program") Resources" "$out/program/$(basename "$program") Resources"
cd "$out/program"
"./$(basename "$program")" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
# On a failure the program's standard error goes with the test's output.
trap 'status=$?; kill -KILL $pid 2>/dev/null || true
      ((status == 0)) || { echo "--- the program'"'"'s standard error:"; cat "$out/stderr.txt"; }' EXIT

visible() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
# The box: a visible window of the program other than the main window, still there half a
# second later (a window seen while it is being mapped, or before its title is set, is not it).
box=""
for _ in $(seq 1 150); do
  candidate=""
  for w in $(visible); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == Zelvora* ]] && continue
    candidate=$w
  done
  if [[ -n "$candidate" ]]; then
    sleep 0.5
    if visible | grep -qx "$candidate" &&
       [[ "$(xdotool getwindowname "$candidate" 2>/dev/null)" != Zelvora* ]]; then
      box=$candidate
      break
    fi
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; exit 1; }
  sleep 0.1
done
[[ -n "$box" ]] || { echo "no message box appeared"; exit 1; }
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
"$type_keysym" threequarters
for _ in $(seq 1 50); do
  grep -q '"Credit": 1' "$pref" && break
  sleep 0.1
done
grep -q '"Credit": 1' "$pref" || { echo "the coin did not reach the file:"; cat "$pref"; exit 1; }
[[ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -x "$box" || true)" ]] ||
  { echo "the message box went away"; exit 1; }
kill -TERM "$pid"
# A normal quit: a report that only comes at exit (a sanitizer's) fails the test.
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
grep -q '"Credit": 1' "$pref" || { echo "the credit was not kept:"; cat "$pref"; exit 1; }
echo "coin through the message box passed"
