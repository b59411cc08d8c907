#!/usr/bin/env bash
# own-home.sh leaves nothing in the temporary folder: whatever the test makes there (a death
# test's child and a child that gave up root end with _exit and remove nothing of their own)
# goes with the test. The test's exit status passes through.
#
#   own-home-test.sh OWN_HOME
set -u
own_home=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-own-home-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
chmod 1777 "$root"
fail() { echo "FAIL: $*"; exit 1; }

leave='d=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-media-XXXXXX") && echo x >"$d/base.mp3"'
body="$leave"
if [[ $(id -u) == 0 ]]; then
  # As root the tests' children give up root: what they leave is not root's.
  body+="; setpriv --reuid=65534 --regid=65534 --clear-groups bash -c '$leave'"
fi
TMPDIR=$root GST_REGISTRY=$root/registry.bin "$own_home" bash -c "$body; exit 7"
status=$?
[[ $status == 7 ]] || fail "the test's exit status 7 came back as $status"
left=$(find "$root" -mindepth 1)
[[ -z $left ]] || fail "left in the temporary folder: $left"
echo "PASS"
