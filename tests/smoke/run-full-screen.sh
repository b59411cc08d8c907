#!/usr/bin/env bash
# "FullScreen" true on a 1024x600 screen of the test's own, with or without a window manager
# (without: after one that was killed and left its properties on the root):
# the window is 1024x600 at 0,0 as the X server has it, and its pages are laid out for that
# size (its pixels match the offscreen window's at 1024x600). The "Music catalog not found"
# box of the start lies above it and takes the touch. The full-screen button gives back
# 983x558 (and, with no window manager, the place the window opened at); pressed again, it
# fills the screen again.
#
#   run-full-screen.sh PROGRAM DRIVE OUT-FOLDER SCREENSHOT-TOOL [openbox]
set -euo pipefail
program=$(realpath "$1")
drive=$(realpath -s "$2")
out=$(realpath -m "$3")
shot=$(realpath "$4")
wm=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/home" "$out/program" "$out/reference/program"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
# shellcheck source=tests/smoke/own-x-server.sh
source "$here/own-x-server.sh"
source "$here/smoke-windows.sh"
name=$(basename "$program")
resources="$(dirname "$program")/$name Resources"
screen_w=1024 screen_h=600

# The first run offscreen agrees to the terms and leaves its preference file in the home; on
# the way, the pages as they look at full screen and at the window's own size.
ln -s "$resources" "$out/reference/program/$name Resources"
cat >"$out/reference/steps.txt" <<STEPS
screen $screen_w $screen_h
answer button OK
touch 300 350
size $screen_w $screen_h
advance 1000
shot $out/reference/home.png
goto 1
advance 1000
shot $out/reference/menu.png
geom FullscreenButton
size 983 558
advance 1000
geom FullscreenButton
quit
STEPS
"$drive" "$out/home" "$out/reference/program" "$out/reference/steps.txt" >"$out/reference/output.txt" 2>&1 ||
  { echo "the offscreen run failed:"; cat "$out/reference/output.txt"; exit 1; }
read -r _ _ big_x big_y big_w big_h _ < <(grep '^geom FullscreenButton:' "$out/reference/output.txt" | head -n1)
read -r _ _ own_x own_y own_w own_h _ < <(grep '^geom FullscreenButton:' "$out/reference/output.txt" | tail -n1)
pref="$HOME/Zelvora/Zelvora.pref"
grep -q '"GameState": true' "$pref" || { echo "the offscreen run did not agree to the terms"; exit 1; }
sed -i 's/^{$/{\n    "FullScreen": "true",/' "$pref"

trap 'status=$?; ((status == 0)) || show_screen; kill -KILL ${pid:-} 2>/dev/null || true; stop_own_x_server' EXIT
if [[ -z "$wm" ]]; then
  # No window manager, after one that has gone: killed, it left its properties on the root,
  # naming a check window that is no more. They count for nothing.
  own_x_server "${screen_w}x${screen_h}" openbox
  kill -KILL "$own_wm_pid"
  wait "$own_wm_pid" 2>/dev/null || true
  own_wm_pid=""
  xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_FULLSCREEN ||
    { echo "openbox left no _NET_SUPPORTED on the root"; exit 1; }
else
  own_x_server "${screen_w}x${screen_h}" "$wm"
fi

# A program folder of its own, without a catalog: the start tells so in a message box.
start_delivered_program

box=$(program_window '!(Zelvora*)')
main=$(program_window 'Zelvora*')
wait_geometry "$main" "0 0 $screen_w $screen_h" "FullScreen true"
on_screen "$box" || { echo "the catalog box is off the screen: $(geometry "$box")"; exit 1; }
lies_above "$box" "$main" catalog-box
# Its one button spans its bottom edge.
click_to_close "$box" -20 -16 catalog-box

# The pages follow the window's size.
same_as "$main" "$out/reference/home.png" home
xdotool windowfocus --sync "$main" key Tab
same_as "$main" "$out/reference/menu.png" menu
tap "$main" "$big_x" "$big_y" "$big_w" "$big_h"
if [[ -z "$wm" ]]; then
  # Where the window opened: centred on the screen.
  wait_geometry "$main" "$(((screen_w - 983) / 2)) $(((screen_h - 558) / 2)) 983 558" "FullScreen false"
else
  wait_size "$main" "983 558" "FullScreen false"
fi
tap "$main" "$own_x" "$own_y" "$own_w" "$own_h"
wait_geometry "$main" "0 0 $screen_w $screen_h" "FullScreen true again"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
grep -q '"FullScreen": "true"' "$pref" || { echo "full screen was not kept:"; cat "$pref"; exit 1; }
echo "full screen ${wm:-without a window manager} passed"
