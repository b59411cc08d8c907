#!/usr/bin/env bash
# The real program sent TERM at once once it says its signals are handled, and 20, 100 and
# 300 ms later, with the terms agreed and on a first run: every run ends as a normal quit
# (status 0), and the preference file is either as it was or saved whole, never lost.
set -euo pipefail
program=$1
out=$2
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
cd "$(dirname "$program")"
agreed=$'{\n    "GameState": true,\n    "FreePlay": true\n}\n'
failed=0
for start in agreed first; do
  for delay in 0 0.02 0.1 0.3; do
    run="$out/$start-$delay"
    mkdir -p "$run/home/Zelvora"
    pref="$run/home/Zelvora/Zelvora.pref"
    [[ $start == agreed ]] && printf '%s' "$agreed" >"$pref"
    mkfifo "$run/stderr.fifo"
    HOME="$run/home" "$program" >"$run/stdout.txt" 2>"$run/stderr.fifo" &
    pid=$!
    exec 3<"$run/stderr.fifo"
    ready=0
    # Bounded only so that a program that never says it leaves the test instead of hanging it.
    while IFS= read -r -t 60 -u 3 line; do
      printf '%s\n' "$line" >>"$run/stderr.txt"
      [[ $line == "Zelvora: signals ready"* ]] && { ready=1; break; }
    done
    cat <&3 >>"$run/stderr.txt" &
    drain=$!
    exec 3<&-
    [[ $delay == 0 ]] || sleep "$delay"
    kill -TERM "$pid" 2>/dev/null || true
    status=0
    wait "$pid" || status=$?
    wait "$drain" || true
    verdict=ok
    if ((!ready)); then
      verdict="never said its signals were handled"
    elif ((status != 0)); then
      verdict="exit status $status"
    elif [[ $start == agreed ]]; then
      if ! [[ "$(cat "$pref")"$'\n' == "$agreed" ]] &&
         ! { grep -q '"Volume":' "$pref" && grep -q '"GameState": true' "$pref" &&
             grep -q '"FreePlay": true' "$pref"; }; then
        verdict="preference file lost: $(tr '\n' ' ' <"$pref")"
      fi
    elif [[ -e "$pref" ]] && ! grep -q '"ID": "Zelvora"' "$pref"; then
      verdict="preference file lost: $(tr '\n' ' ' <"$pref")"
    fi
    saved=unchanged
    if [[ $start == agreed ]]; then
      [[ "$(cat "$pref")"$'\n' == "$agreed" ]] || saved=saved
    else
      [[ -e "$pref" ]] && saved=saved
    fi
    echo "$start, TERM after ${delay}s: status $status, preference file $saved: $verdict"
    if [[ $verdict != ok ]]; then
      failed=1
      sed 's/^/    /' "$run/stderr.txt"
    fi
  done
done
((failed == 0)) || { echo "signal at start FAILED"; exit 1; }
echo "signal at start passed"
