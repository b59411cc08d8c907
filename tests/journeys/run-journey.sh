#!/usr/bin/env bash
# Runs one journey (tests/journeys/NAME.journey) through zelvora-drive, offscreen, and checks
# its output. See README.md for the format.
#
#   run-journey.sh DRIVE PROGRAM-FOLDER JOURNEY OUT-FOLDER
set -euo pipefail
drive=$1     # the zelvora-drive link
program=$2   # the build's program folder (its resources, the catalog's stock pictures)
journey=$3
out=$4

# A fresh home and program folder: nothing a journey does reaches the build's own folder.
rm -rf "$out" && mkdir -p "$out/home" "$out/program"
ln -sfn "$program/Zelvora Resources" "$out/program/Zelvora Resources"
for stock in Catalog "Genre Images"; do
  [[ -d "$program/$stock" ]] && cp -r "$program/$stock" "$out/program/"
done
cd "$out"
export ZELVORA_AUDIO_SINK=fakesink

# Set-up lines run here, before the program starts; mp3 makes a tagged tone, picture adds a
# picture of one colour to its tag (TYPE 3 front cover, 4 back cover; FORMAT jpeg, png, webp),
# mp4 a tagged video clip:
#   mp3 FILE SECONDS TITLE ARTIST ALBUM GENRE [COVER-FILE]
#   picture FILE TYPE FORMAT RRGGBB
#   mp4 FILE SECONDS TITLE ARTIST ALBUM GENRE [WIDTHxHEIGHTxFPS]
# stall FILE has the program run with the stall shim (tests/support/stall-open) holding every
# open and stat of FILE while the file "armed" exists, until "release" does; "stall.log" tells
# each hold.
mp3() { "$drive" --mp3 "$@"; }
mp4() { "$drive" --mp4 "$@"; }
picture() { "$drive" --picture "$@"; }
stall() {
  # In the checking build the shim comes before the sanitizer's own library: it is let be.
  export ZELVORA_STALL_PATH="$PWD/$1" ZELVORA_STALL_ARM="$PWD/armed" ZELVORA_STALL_RELEASE="$PWD/release" \
    ZELVORA_STALL_LOG="$PWD/stall.log" LD_PRELOAD="$(dirname "$(readlink -f "$drive")")/../libzelvora_stall_open.so" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
}
: >steps.txt
: >expected.txt
: >after.sh
while IFS= read -r line || [[ -n "$line" ]]; do
  case "$line" in
    '$ '*) eval "${line#\$ }" ;;
    '@ not root') not_root=1 ;;
    '? '*) printf '%s\n' "${line#\? }" >>after.sh ;;
    '=> '* | '=~ '* | '!> '* | '!~ '*) printf '%s\n' "$line" >>expected.txt ;;
    *) printf '%s\n' "$line" >>steps.txt ;;
  esac
done <"$journey"

# "@ not root": the program runs as a user without root's rights (as the jukebox does), so
# that a folder it may not read stays unread. As root, that is uid 65534 owning the journey's
# folder; the checks afterwards still run as root.
run=("$drive")
if [[ -n "${not_root:-}" && $(id -u) -eq 0 ]]; then
  chown -R 65534:65534 . 2>/dev/null || true
  run=(env HOME="$out/home" setpriv --reuid=65534 --regid=65534 --clear-groups "$drive")
  # A build under a folder that user may not enter (root's home) cannot run it: skipped.
  if ! "${run[@]:2}" --mp3 "$out/home/.reach.mp3" 1 t a b g >/dev/null 2>&1 ||
     ! setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$out/program/Zelvora Resources"; then
    echo "SKIPPED: uid 65534 cannot reach the build at $drive"
    exit 77
  fi
  rm -f "$out/home/.reach.mp3"
fi
status=0
"${run[@]}" home program steps.txt >output.txt 2>stderr.txt || status=$?
cat output.txt
fail() {
  echo "JOURNEY FAILED: $*"
  [[ -s stderr.txt ]] && { echo "--- standard error:"; cat stderr.txt; }
  exit 1
}
[[ $status -eq 0 ]] || fail "zelvora-drive ended with status $status"
if grep -q '^[^#]*: error: ' output.txt; then fail "a step failed"; fi

# The expected lines in their order, each after the one before; the forbidden ones nowhere.
mapfile -t lines <output.txt
at=0
while IFS= read -r want; do
  text=${want:3}
  case "$want" in
    '!> '*) for l in "${lines[@]}"; do [[ "$l" != "$text" ]] || fail "unwanted line: $text"; done ;;
    '!~ '*) for l in "${lines[@]}"; do [[ ! "$l" =~ $text ]] || fail "unwanted line matching: $text"; done ;;
    *)
      found=0
      while ((at < ${#lines[@]})); do
        l=${lines[at]}
        at=$((at + 1))
        if [[ "$want" == '=> '* && "$l" == "$text" ]] || [[ "$want" == '=~ '* && "$l" =~ $text ]]; then
          found=1
          break
        fi
      done
      ((found)) || fail "expected, in this order: $want"
      ;;
  esac
done <expected.txt

# The checks after the program has ended, each in its own shell.
while IFS= read -r check; do
  bash -c "$check" || fail "check after the run: $check"
done <after.sh
echo "journey passed"
