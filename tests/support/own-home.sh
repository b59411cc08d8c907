#!/usr/bin/env bash
# Runs one test with HOME and the XDG folders in a fresh folder of its own, removed afterwards:
# nothing a test sets off (GTK's recently-used list and settings, dconf, GStreamer's registry
# cache, a preference file) reaches the home of whoever runs the suite.
#
#   own-home.sh COMMAND [ARGUMENT...]
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-test-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
# GStreamer's plugin registry stays shared, outside any home: made afresh in every test it
# would cost each one a scan of the plugins.
export GST_REGISTRY="${GST_REGISTRY:-${TMPDIR:-/tmp}/zelvora-test-gstreamer-$(id -u).bin}"
"$@"
