#!/usr/bin/env bash
# A new owner's first start and first scan on an 800x480 screen of the test's own, with or
# without a window manager, after a GTK program with GL on left GDK_VISUALS on the root window:
# the "Music catalog not found" box, the terms window, the folder chooser of the scan button and
# the box that tells the scan's end each lie wholly on the screen, above the main window, on
# the root window's visual, drawn, and each takes the click that closes it. The chooser opens
# at the home folder, so its Select scans the music there.
#
#   run-dialogs-on-screen.sh PROGRAM DRIVE OUT-FOLDER SCREENSHOT-TOOL [openbox]
set -euo pipefail
program=$(realpath "$1")
drive=$(realpath -s "$2")
out=$(realpath -m "$3")
shot=$(realpath "$4")
wm=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/home" "$out/program" "$out/reference/home" "$out/reference/program"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
# shellcheck source=tests/smoke/own-x-server.sh
source "$here/own-x-server.sh"
# shellcheck source=tests/smoke/smoke-windows.sh
source "$here/smoke-windows.sh"
name=$(basename "$program")
resources="$(dirname "$program")/$name Resources"
screen_w=800 screen_h=480

trap 'status=$?; ((status == 0)) || show_screen; kill -KILL ${pid:-} 2>/dev/null || true; stop_own_x_server' EXIT
own_x_server "${screen_w}x${screen_h}" "$wm"
# GDK with GL on puts the visuals it chose for GL on the root window, for every later GTK
# program: the screenshot tool is such a program. The server never resets, so they stay.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
# (The root is still all black: the tool says so by its exit status.)
env -u GDK_GL "$shot" "$root" "$out/before.png" >/dev/null || true
xprop -root GDK_VISUALS | grep -q ' = ' ||
  { echo "no GDK_VISUALS on the root window after a GTK program with GL on"; exit 1; }
echo "root window: $(xprop -root GDK_VISUALS)"

# A dialog of the program over its main window; the whole screen is kept as NAME-screen.png.
dialog() {  # WINDOW NAME
  "$shot" "$root" "$out/$2-screen.png" >/dev/null || true
  on_screen "$1" || { echo "$2 is off the screen: $(geometry "$1")"; return 1; }
  screen_visual "$1" "$2"
  drawn "$1" "$2"
  lies_above "$1" "$main" "$2"
}

# The owner's music in the home; its cover cannot be read, so the scan's end tells so.
mkdir -p "$HOME/Music/Rock"
printf 'not a picture' >"$out/damaged.jpg"
"$drive" --mp3 "$HOME/Music/Rock/a.mp3" 5 "Song A" "Artist A" "Album A" Rock "$out/damaged.jpg"

# A first start: a program folder of its own without a catalog, and no preference file.
start_delivered_program

main=$(program_window 'Zelvora*')
box=$(program_window '!(Zelvora*|Agree to EULA)')
dialog "$box" catalog-box
# Its one button spans its bottom edge.
click_to_close "$box" -20 -16 catalog-box
terms=$(program_window 'Agree to EULA')
dialog "$terms" terms-window
click_to_close "$terms" 300 350 terms-window
main=$(program_window 'Zelvora Jukebox')
screen_visual "$main" main-window

# The settings menu at the size the window has, as the offscreen window shows it.
read -r _ _ main_w main_h < <(geometry "$main")
ln -s "$resources" "$out/reference/program/$name Resources"
printf '%s\n' "screen $screen_w $screen_h" "answer button OK" "touch 300 350" "size $main_w $main_h" \
  "goto 1" "advance 1000" "shot $out/reference/menu.png" "geom ScanButton" "quit" >"$out/reference/steps.txt"
"$drive" "$out/reference/home" "$out/reference/program" "$out/reference/steps.txt" \
  >"$out/reference/output.txt" 2>&1 || { echo "the offscreen run failed:"; cat "$out/reference/output.txt"; exit 1; }
read -r _ _ scan_x scan_y scan_w scan_h _ < <(grep '^geom ScanButton:' "$out/reference/output.txt")
xdotool windowfocus --sync "$main" key Tab
same_as "$main" "$out/reference/menu.png" menu

tap "$main" "$scan_x" "$scan_y" "$scan_w" "$scan_h"
chooser=$(program_window 'Select the folder*')
dialog "$chooser" folder-chooser
# Select, at the right of the buttons along its bottom edge: the folder shown, the home.
click_to_close "$chooser" -40 -24 folder-chooser
ended=$(program_window '!(Zelvora*|Select the folder*|Scan music files)')
dialog "$ended" scan-end-box
click_to_close "$ended" -20 -16 scan-end-box
grep -q 'Title="Song A"' "$out/program/Catalog/Catalog.xml" ||
  { echo "the home's music is not in the catalog"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; cat "$out/stderr.txt"; exit 1; }
echo "dialogs on the screen ${wm:-without a window manager} passed"
