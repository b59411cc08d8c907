#!/usr/bin/env bash
# A new user's first start on the X display: a fresh home and no catalog. The "Music catalog
# not found" box and, after its OK, the terms window must show their text: dark text pixels on
# a light background, in more than a few colours (a window GTK failed to draw is one colour).
# Both are on the screen's own visual, though a GTK program with GL on ran on the display first:
# a window on another one (GDK's GLX visual) shows black in screenshots of the screen taken
# with xwd -root.
#
#   run-first-start.sh PROGRAM OUT-FOLDER SCREENSHOT-TOOL
set -euo pipefail
program=$1
out=$2
shot=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/home" "$out/program"
# A GDK_GL of the caller's would choose the visual instead of the program.
unset GDK_GL
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: run through tests/support/own-display.sh, as ctest does"; exit 1; }

# GDK with GL on puts the visuals it chose for GL on the root window, for every later GTK
# program (the display never resets, so they stay): the screenshot tool is such a program. Only
# then can a window on GDK's GLX visual show here.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
env -u GDK_GL "$shot" "$root" "$out/before.png" >/dev/null || true  # the root is all black
xprop -root GDK_VISUALS | grep -q ' = ' ||
  { echo "no GDK_VISUALS on the root window after a GTK program with GL on"; exit 1; }
echo "root window: $(xprop -root GDK_VISUALS)"

# A program folder of its own, without a catalog.
name=$(basename "$program")
cp "$program" "$out/program/"
ln -sfn "$(dirname "$program")/$name Resources" "$out/program/$name Resources"
cd "$out/program"
"./$name" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
# On a failure the program's standard error goes with the test's output.
trap 'status=$?; kill -KILL $pid 2>/dev/null || true
      ((status == 0)) || { echo "--- the program'"'"'s standard error:"; cat "$out/stderr.txt"; }' EXIT
# shellcheck source=tests/smoke/smoke-windows.sh
source "$here/smoke-windows.sh"

# The message box: a window of the program other than the main window "Zelvora..." and the
# terms window.
box=$(program_window '!(Zelvora*|Agree to EULA)')
drawn "$box" catalog-box
screen_visual "$box" catalog-box
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
terms=$(program_window 'Agree to EULA')
drawn "$terms" terms-window
screen_visual "$terms" terms-window

kill -TERM "$pid"
# A normal quit: a report that only comes at exit (a sanitizer's) fails the test.
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
echo "first start passed"
