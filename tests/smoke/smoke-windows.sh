# Sourced by a smoke test: the running program's windows as the X server has them. Needs
# $pid (the program), $out, $shot (the screenshot tool) and $drive (zelvora-drive, for
# same_as), and the functions of own-x-server.sh.
#
#   start_delivered_program           starts $program in $out/program as it is delivered: its
#                                     resources, and its catalog folder with the stock
#                                     pictures but no catalog yet; sets $pid
#   program_window PATTERN            the program's visible window whose title matches the
#                                     bash pattern, once it has been there a little while
#   wait_geometry WINDOW "X Y W H" WHAT / wait_size WINDOW "W H" WHAT
#   lies_above WINDOW OTHER NAME      WINDOW is higher in the root's stacking order and the
#                                     pointer at its centre is over it (a touch there is its)
#   same_as WINDOW REFERENCE.png NAME the window's pixels come to match the picture
#   tap WINDOW X Y W H                a click at the centre of that rectangle of the window
#   click_to_close WINDOW X Y NAME    a click at X Y of the window (negative: from its right or
#                                     bottom edge), which closes it
#   drawn WINDOW NAME                 the window shows dark text on a light background
#   screen_visual WINDOW NAME         the window is on the root window's visual
#   show_screen                       after a failure: the root's windows, the screen kept
#                                     as failure-screen.png, and the program's standard error
shopt -s extglob

start_delivered_program() {
  local name stock
  name=$(basename "$program")
  cp "$program" "$out/program/"
  ln -s "$(dirname "$program")/$name Resources" "$out/program/$name Resources"
  for stock in Catalog "Genre Images"; do
    [[ -d "$(dirname "$program")/$stock" ]] && cp -r "$(dirname "$program")/$stock" "$out/program/"
  done
  cd "$out/program"
  "./$name" >"$out/stdout.txt" 2>"$out/stderr.txt" &
  pid=$!
}

program_window() {
  local w candidate
  for _ in $(seq 1 300); do
    candidate=""
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      # shellcheck disable=SC2053
      [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == $1 ]] && candidate=$w
    done
    if [[ -n "$candidate" ]]; then
      # A window seen while it is mapped, or before its title is set, is not it yet.
      sleep 0.3
      # shellcheck disable=SC2053
      if xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$candidate" &&
         [[ "$(xdotool getwindowname "$candidate" 2>/dev/null)" == $1 ]]; then
        echo "$candidate"
        return
      fi
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; cat "$out/stderr.txt" >&2; return 1; }
    sleep 0.1
  done
  echo "no window titled $1" >&2
  return 1
}

wait_geometry() {
  local now=""
  for _ in $(seq 1 150); do
    now=$(geometry "$1")
    [[ "$now" == "$2" ]] && { echo "$3: $now"; return; }
    sleep 0.1
  done
  echo "$3 gives x y width height $now, not $2"
  return 1
}

wait_size() {
  local now=""
  for _ in $(seq 1 150); do
    now=$(geometry "$1" | cut -d' ' -f3-)
    [[ "$now" == "$2" ]] && { echo "$3: $now"; return; }
    sleep 0.1
  done
  echo "$3 gives width height $now, not $2"
  return 1
}

# The window's ancestor that is a child of the root (its frame under a window manager).
toplevel_of() {
  local w=$1 parent
  while :; do
    parent=$(xwininfo -tree -id "$w" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [[ -z "$parent" || "$parent" == "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ]] && break
    w=$parent
  done
  printf '%d\n' "$w"
}

# The root's mapped child at the point, highest first in the stacking order: the one a touch
# there goes to.
window_at() {
  local id
  while read -r id; do
    xwininfo -id "$id" | awk -v px="$1" -v py="$2" '
      /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF}
      /^ *Height:/ {h=$NF} /Map State:/ {m=$NF}
      END {exit !(m == "IsViewable" && px >= x && px < x + w && py >= y && py < y + h)}' &&
      { printf '%d\n' "$id"; return; }
  done < <(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  echo 0
}

lies_above() {
  local top other order x y w h under
  top=$(toplevel_of "$1") other=$(toplevel_of "$2")
  # xwininfo lists the root's children from the top of the stack down.
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do printf '%d\n' "$id"; done)
  [[ "$(grep -x -e "$top" -e "$other" <<<"$order" | head -n1)" == "$top" ]] ||
    { echo "$3 lies beneath the window it was opened over"; return 1; }
  read -r x y w h < <(geometry "$1")
  under=$(window_at $((x + w / 2)) $((y + h / 2)))
  [[ "$under" == "$top" ]] || { echo "the point at the centre of $3 is on window $under"; return 1; }
  echo "$3 lies above"
}

same_as() {
  local x y w h sw sh left top
  # Only the part on the screen: a window manager's frame may push an edge off it.
  read -r x y w h < <(geometry "$1")
  read -r sw sh < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
  left=$((x < 0 ? -x : 0)) top=$((y < 0 ? -y : 0))
  w=$(((x + w > sw ? sw - x : w) - left)) h=$(((y + h > sh ? sh - y : h) - top))
  for _ in $(seq 1 50); do
    "$shot" "$1" "$out/$3.png" >/dev/null 2>&1 &&
      "$drive" --compare "$2" "$out/$3.png" "$left" "$top" "$w" "$h" >"$out/$3-compare.txt" 2>&1 &&
      { echo "$3 as offscreen"; return; }
    sleep 0.2
  done
  echo "$3 does not look as offscreen: $(cat "$out/$3-compare.txt") ($out/$3.png, $2)"
  return 1
}

tap() {
  xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1
}

click_to_close() {
  local x=$2 y=$3 w h
  read -r _ _ w h < <(geometry "$1")
  ((x < 0)) && x=$((w + x))
  ((y < 0)) && y=$((h + y))
  xdotool mousemove --window "$1" "$x" "$y" click 1
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || { echo "$4 closed by a click"; return; }
    sleep 0.1
  done
  echo "a click at $x,$y of $4 ($w x $h) did not close it"
  return 1
}

drawn() {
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

screen_visual() {
  local own root
  own=$(xwininfo -id "$1" | sed -n 's/^ *Visual: *//p') root=$(xwininfo -root | sed -n 's/^ *Visual: *//p')
  [[ -n "$own" && "$own" == "$root" ]] || { echo "$2 is on visual $own, the screen's is $root"; return 1; }
  echo "$2 on the screen's visual $root"
}

show_screen() {
  if [[ -n "${own_x_ready:-}" ]]; then  # a server of the test's own to show
    echo "windows on the screen, the highest first:"
    xwininfo -root -children 2>/dev/null | grep '^ *0x' || true
    "$shot" "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" "$out/failure-screen.png" \
      >/dev/null 2>&1 || true
    echo "the screen: $out/failure-screen.png"
  fi
  if [[ -s "$out/xvfb.log" ]]; then
    echo "--- the X server's log:"
    cat "$out/xvfb.log"
  fi
  if [[ -s "$out/stderr.txt" ]]; then
    echo "--- the program's standard error:"
    cat "$out/stderr.txt"
  fi
}
