#!/usr/bin/env bash
# A new user's first start on the X display: a fresh home and no catalog. The "Music catalog
# not found" box and, after its OK, the terms window must show their text: dark text pixels on
# a light background, in more than a few colours (a window GTK failed to draw is one colour).
# Both are on the screen's own visual: a window on another one (GDK's GLX visual) shows black
# in screenshots of the screen taken with xwd -root.
#
#   run-first-start.sh PROGRAM OUT-FOLDER SCREENSHOT-TOOL
set -euo pipefail
shopt -s extglob
program=$1
out=$2
shot=$3
rm -rf "$out"
mkdir -p "$out/home" "$out/program"
# A GDK_GL of the caller's would choose the visual instead of the program.
unset GDK_GL
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }

# A program folder of its own, without a catalog.
name=$(basename "$program")
cp "$program" "$out/program/"
ln -sfn "$(dirname "$program")/$name Resources" "$out/program/$name Resources"
cd "$out/program"
"./$name" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

# The program's visible window titled $1 (a bash pattern), once it is there with its size.
window() {
  for _ in $(seq 1 300); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      # shellcheck disable=SC2053
      [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == $1 ]] && { echo "$w"; return; }
    done
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; cat "$out/stderr.txt" >&2; return 1; }
    sleep 0.1
  done
  echo "no window titled $1" >&2
  return 1
}

# The window's pixels, taken until they show text (GTK may still be drawing), at most a while.
drawn() {  # WINDOW NAME
  local size colours dark light
  for _ in $(seq 1 50); do
    read -r size colours dark light < <("$shot" "$1" "$out/$2.png" || true)
    if [[ -n "${light:-}" ]] && ((colours > 8 && dark > 20 && light * 2 > dark)); then
      echo "$2: $size, $colours colours, $dark dark and $light light pixels"
      return
    fi
    sleep 0.2
  done
  echo "$2 is not drawn: $size, $colours colours, $dark dark and $light light pixels ($out/$2.png)"
  return 1
}

# The window is on the root window's visual.
visual() { xwininfo "$@" | sed -n 's/^ *Visual: *//p'; }
screen_visual() {  # WINDOW NAME
  local own root
  own=$(visual -id "$1") root=$(visual -root)
  [[ -n "$own" && "$own" == "$root" ]] || { echo "$2 is on visual $own, the screen's is $root"; return 1; }
}

# The message box: a window of the program other than the main window "Zelvora..." and the
# terms window.
box=$(window '!(Zelvora*|Agree to EULA)')
drawn "$box" catalog-box
screen_visual "$box" catalog-box
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
terms=$(window 'Agree to EULA')
drawn "$terms" terms-window
screen_visual "$terms" terms-window

kill -TERM "$pid"
# A normal quit: a report that only comes at exit (a sanitizer's) fails the test.
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
echo "first start passed"
