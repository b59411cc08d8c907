#!/usr/bin/env bash
# The X server a window test runs on (tests/support/own-display.sh) outlives each of its
# clients: a root property that a client set is still there once it left, the only client, and
# clients one after another, each the last when it leaves, are all taken. A server that resets
# when its last client leaves drops the property, and refuses a client that connects meanwhile
# (a program started as a test's xdotool leaves finds "no display").
set -euo pipefail
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }
xprop -root -f ZELVORA_KEPT 8s -set ZELVORA_KEPT kept
xprop -root ZELVORA_KEPT | grep -q '"kept"' ||
  { echo "the root's property went with the client that set it: the server reset"; exit 1; }
for n in $(seq 1 100); do
  xprop -root ZELVORA_KEPT >/dev/null || { echo "client $n was refused"; exit 1; }
done
echo "the display outlives its clients"
