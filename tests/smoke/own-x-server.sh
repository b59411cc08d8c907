# Sourced by a smoke test: an X server of the test's own, so that no root property, focus or
# window of another test reaches it, and on request a window manager on it. Needs $out; the
# test's EXIT trap, set before, calls stop_own_x_server.
#
#   own_x_server WIDTHxHEIGHT [openbox]   starts Xvfb on a free display and sets DISPLAY
#   stop_own_x_server                     ends the window manager and the server
#   on_screen WINDOW                      the window (its frame under a window manager) lies
#                                         wholly on the screen
#   geometry WINDOW                       "X Y WIDTH HEIGHT" of the window itself, on the root

own_x_server() {
  local fifo display cookie
  fifo=$(mktemp -u "$out/displayfd.XXXXXX")
  mkfifo "$fifo"
  # A cookie of its own: no client of another test gets in, and this test's clients reach no
  # other server. The server takes every cookie of its file, whatever display it names.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  rm -f "$out/xserver.auth" "$out/Xauthority"
  xauth -q -f "$out/xserver.auth" add :0 . "$cookie"
  # Never reset: by default the server resets when its last client leaves, drops the root's
  # properties, and refuses a client that connects meanwhile.
  Xvfb -displayfd 3 -auth "$out/xserver.auth" -noreset -screen 0 "${1}x24" -nolisten tcp \
    3>"$fifo" >"$out/xvfb.log" 2>&1 &
  own_x_pid=$!
  # Written once the server listens; an empty read: the server did not start.
  read -r display <"$fifo" || true
  rm -f "$fifo"
  [[ -n "$display" ]] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; return 1; }
  export DISPLAY=":$display" XAUTHORITY="$out/Xauthority"
  xauth -q add "$DISPLAY" . "$cookie"
  xprop -root >/dev/null 2>&1 || { echo "display $DISPLAY does not answer this test's cookie"; return 1; }
  own_x_ready=1
  own_wm_pid=""
  if [[ "${2:-}" == openbox ]]; then
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    own_wm_pid=$!
    # Ready once its check window is named on the root.
    for _ in $(seq 1 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$own_wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    echo "openbox did not start:"
    cat "$out/openbox.log"
    return 1
  fi
}

stop_own_x_server() {
  if [[ -n "${own_wm_pid:-}" ]]; then kill "$own_wm_pid" 2>/dev/null || true; fi
  if [[ -n "${own_x_pid:-}" ]]; then kill "$own_x_pid" 2>/dev/null || true; fi
  own_wm_pid="" own_x_pid=""
}

geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

on_screen() {
  local x y w h sw sh left=0 right=0 top=0 bottom=0 extents
  read -r x y w h < <(geometry "$1")
  read -r sw sh < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
  # The frame a window manager put around it: left, right, top, bottom.
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [[ -n "$extents" ]] && read -r left right top bottom <<<"$extents"
  ((x - left >= 0 && y - top >= 0 && x + w + right <= sw && y + h + bottom <= sh))
}
