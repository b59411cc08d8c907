#!/usr/bin/env bash
# The real program with the terms agreed: SIGTERM must end it as a normal quit, with the
# window's closing work (the volume stored) and the preference save on disk.
set -euo pipefail
program=$1
out=$2
rm -rf "$out"
mkdir -p "$out/home/Zelvora"
export HOME="$out/home"
pref="$HOME/Zelvora/Zelvora.pref"
printf '{\n    "GameState": true,\n    "FreePlay": true\n}\n' >"$pref"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }

cd "$(dirname "$program")"
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
# On a failure the program's standard error goes with the test's output.
trap 'status=$?; kill -KILL $pid 2>/dev/null || true
      ((status == 0)) || { echo "--- the program'"'"'s standard error:"; cat "$out/stderr.txt"; }' EXIT
# Once it says its signals are handled and its settings are loaded: any window but the main
# one titled "Zelvora" (the catalog's box, or the main window retitled "Zelvora Jukebox" at
# the end of its start) comes after them.
loaded() {
  grep -q '^Zelvora: signals ready' "$out/stderr.txt" || return 1
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    name=$(xdotool getwindowname "$w" 2>/dev/null || true)
    [[ "$name" != "Zelvora" ]] && return 0
  done
  return 1
}
started=0
for _ in $(seq 1 600); do
  loaded && { started=1; break; }
  kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; exit 1; }
  sleep 0.1
done
((started)) || { echo "the program never finished its start"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
grep -q '"Volume":' "$pref" || { echo "the closing save is not on disk:"; cat "$pref"; exit 1; }
grep -q '"GameState": true' "$pref" || { echo "the agreement was lost:"; cat "$pref"; exit 1; }
echo "signal save passed"
