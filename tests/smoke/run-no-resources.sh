#!/usr/bin/env bash
# The real program moved without its resources folder: the question "The resources folder is
# missing ... Quit now?" is the only window that opens (no catalog box, no terms window above
# it), and Return on it (Quit) ends the program at once as a normal quit, status 0, with no
# fault on standard error.
#
#   run-no-resources.sh PROGRAM OUT-FOLDER
set -euo pipefail
program=$1
out=$2
rm -rf "$out"
mkdir -p "$out/home" "$out/program"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }
cp "$program" "$out/program/"
cd "$out/program"
"./$(basename "$program")" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
trap 'status=$?; kill -KILL $pid 2>/dev/null || true
      ((status == 0)) || { echo "--- the program'"'"'s standard error:"; cat "$out/stderr.txt"; }' EXIT

windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    printf '%s\t%s\n' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"
  done
}
box=""
# Up to a minute: a sanitizer build starts slowly.
for _ in $(seq 1 600); do
  box=$(windows | sed -n 1p | cut -f1)
  [[ -n "$box" ]] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; exit 1; }
  sleep 0.1
done
[[ -n "$box" ]] || { echo "no window opened"; exit 1; }
# Whatever the start would open next has had time to.
sleep 2
shown=$(windows)
[[ $(wc -l <<<"$shown") -eq 1 ]] || { echo "more than the question is open:"; echo "$shown"; exit 1; }
echo "only the question is open: $shown"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "still running 10 s after Quit"; windows; exit 1; }
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit status $status after Quit"; exit 1; }
grep -q 'the resources folder is missing' "$out/stderr.txt" || { echo "the missing folder is not told"; exit 1; }
if grep -q 'Exception in' "$out/stderr.txt"; then echo "a fault after Quit"; exit 1; fi
trap - EXIT
echo "no resources passed"
