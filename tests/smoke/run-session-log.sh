#!/usr/bin/env bash
# The jukebox's X session keeps one log per start in ~/zelvora.log, the four before it as
# zelvora.log.1 (the last start) to zelvora.log.4: a crash's lines are still there after the
# restart that follows it. Run with a stand-in for the program, which only says which start
# it is.
#
#   run-session-log.sh SESSION-SCRIPT OUT-FOLDER
set -euo pipefail
session=$1
out=$2
rm -rf "$out"
mkdir -p "$out/zelvora/scripts" "$out/zelvora/build-release/bin" "$out/home"
cp "$session" "$out/zelvora/scripts/zelvora-session"
cat >"$out/zelvora/build-release/bin/Zelvora" <<'PROGRAM'
#!/bin/sh
n=$(cat "$HOME/starts")
echo "start $n" >&2
echo "out $n"
PROGRAM
chmod +x "$out/zelvora/build-release/bin/Zelvora"
export HOME="$out/home"
for n in 1 2 3 4 5 6 7; do
  echo "$n" >"$HOME/starts"
  # As startx runs it; what startx itself says goes elsewhere.
  sh "$out/zelvora/scripts/zelvora-session" >/dev/null 2>&1
done
check() {  # FILE START
  [[ "$(cat "$HOME/$1" 2>/dev/null)" == "start $2"$'\n'"out $2" ]] ||
    { echo "$1 holds \"$(cat "$HOME/$1" 2>/dev/null)\", not start $2's lines"; exit 1; }
}
check zelvora.log 7
check zelvora.log.1 6
check zelvora.log.2 5
check zelvora.log.3 4
check zelvora.log.4 3
[[ ! -e "$HOME/zelvora.log.5" ]] || { echo "more than five logs are kept"; exit 1; }
echo "session log passed"
