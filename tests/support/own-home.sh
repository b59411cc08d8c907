#!/usr/bin/env bash
# Runs one test with HOME and the XDG folders in a fresh folder of its own, removed afterwards:
# nothing a test sets off (GTK's recently-used list and settings, dconf, GStreamer's registry
# cache, a preference file) reaches the home of whoever runs the suite. The temporary folder
# is the test's own too and goes with it: a death test's child, or a child that gave up root,
# ends with _exit and leaves its scratch folders behind.
#
#   own-home.sh COMMAND [ARGUMENT...]
set -u
tmp=${TMPDIR:-/tmp}
home=$(mktemp -d "$tmp/zelvora-test-home.XXXXXX") || exit 1
scratch=$(mktemp -d "$tmp/zelvora-test-tmp.XXXXXX") || { rm -rf "$home"; exit 1; }
trap 'rm -rf "$home" "$scratch"' EXIT
# Any user may make folders in it, as in /tmp: the children that give up root do.
chmod 1777 "$scratch"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
# GStreamer's plugin registry stays shared, outside any home: made afresh in every test it
# would cost each one a scan of the plugins.
export GST_REGISTRY="${GST_REGISTRY:-$tmp/zelvora-test-gstreamer-$(id -u).bin}"
export TMPDIR="$scratch"
"$@"
