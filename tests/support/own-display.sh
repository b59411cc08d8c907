#!/usr/bin/env bash
# Runs one test on an X server of its own: an Xvfb that takes a free display itself, so that
# no window, focus or root-window property of one test reaches another, however many run at
# once. The server ends with the test; when the test fails, the server's log is printed.
#
#   own-display.sh COMMAND [ARGUMENT...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-test-display.XXXXXX") || exit 1
mkfifo "$dir/number"
# -displayfd: the server writes the number of the display it took once it takes connections.
# -noreset: by default the server resets when its last client leaves (a test's xdotool or
# xprop between two of its programs), drops the root's properties, and refuses whatever
# connects meanwhile: a program starting then finds no display.
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$dir/number" >"$dir/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# Bounded only so that a server that never starts fails the test instead of hanging it.
if ! read -r -t 60 number <"$dir/number" || [[ -z "$number" ]]; then
  echo "own-display.sh: Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
status=0
"$@" || status=$?
if ((status != 0)); then
  # What the server said (a client refused, a reset) goes with the test's own output.
  echo "own-display.sh: the test ended with status $status; the X server's log on $DISPLAY:"
  cat "$dir/xvfb.log"
fi
exit $status
