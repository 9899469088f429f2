# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts a private Xvfb display, with or without the jwm window manager, which honours "stays on
# top". Sets DISPLAY and stops what it started when the calling script exits. Every step that fails says
# why on stderr and returns 1, so that a script under "set -e" ends with the reason, not silently.

# Commands to run when the calling script exits, last registered first. A cleanup that fails (a process
# already gone) must neither end the cleanup nor change the script's exit status.
SESSION_CLEANUP=()
at_exit() { SESSION_CLEANUP+=("$1"); }
run_session_cleanup() {
  local i
  for ((i = ${#SESSION_CLEANUP[@]} - 1; i >= 0; i--)); do eval "${SESSION_CLEANUP[i]}" 2>/dev/null || true; done
}
trap run_session_cleanup EXIT
# A command that ends the calling script under "set -e" names itself, in functions too.
set -E
trap 'session_status=$?; echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $session_status" >&2' ERR

session_fail() {
  echo "xvfb-session: $*" >&2
  return 1
}

# An X server, given as its command, on a display number it chooses itself; sets DISPLAY. -noreset: without
# it the server resets whenever its last client disconnects, and a client connecting at that moment (a
# window manager starting while a probe leaves) is refused.
start_x_server() {
  local fd_file log pid
  fd_file=$(mktemp)
  log=$(mktemp)
  at_exit "rm -f '$fd_file' '$log'"
  "$@" -displayfd 3 -noreset 3>"$fd_file" >"$log" 2>&1 &
  pid=$!
  at_exit "kill $pid"
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    kill -0 $pid 2>/dev/null || session_fail "$1 exited at start: $(tail -3 "$log")" || return 1
    sleep 0.1
  done
  [ -s "$fd_file" ] || session_fail "$1 announced no display within 10 s: $(tail -3 "$log")" || return 1
  export DISPLAY=":$(cat "$fd_file")"
  X_SERVER_PID=$pid
}

# The display alone.
start_xvfb() {
  start_x_server Xvfb -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp || return 1
  XVFB_PID=$X_SERVER_PID
}

# A window manager on the current display, ready once it announces itself on the root window; one that dies
# at start is started again, and each death is reported with jwm's own words and exit status.
start_window_manager() {
  local attempt log status config
  log=$(mktemp)
  # jwm's own configuration, less what most desktops leave to the program: Alt with the arrows (other
  # desktops), which opens a field's controls and moves a slider, and the menu a click on the desktop opens,
  # which takes the keyboard; and with the focus following clicks, as on Windows and most desktops: jwm's own
  # sloppy focus hands the activation to whatever window comes under a resting pointer as others open and close.
  config=$(mktemp)
  at_exit "rm -f '$log' '$config'"
  sed -e '/<Key mask="A" key="\(Down\|Up\|Left\|Right\)">/d' -e 's|<RootMenu onroot="[0-9]*">|<RootMenu onroot="">|' \
    -e 's|<FocusModel>sloppy</FocusModel>|<FocusModel>click</FocusModel>|' /etc/jwm/system.jwmrc >"$config"
  grep -q '<FocusModel>click</FocusModel>' "$config" || session_fail "jwm's configuration has no focus model to set" ||
    return 1
  grep -q '<RootMenu onroot="">' "$config" || session_fail "jwm's configuration has no desktop menu to take away" ||
    return 1
  for attempt in 1 2 3; do
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true  # left by a manager that died
    jwm -f "$config" >"$log" 2>&1 &
    JWM_PID=$!
    at_exit "kill $JWM_PID"
    for _ in $(seq 100); do
      [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && kill -0 $JWM_PID 2>/dev/null &&
        return 0
      kill -0 $JWM_PID 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 $JWM_PID 2>/dev/null; then
      echo "xvfb-session: jwm (attempt $attempt) did not announce itself on $DISPLAY within 10 s" >&2
      kill $JWM_PID 2>/dev/null || true
    else
      status=0
      wait $JWM_PID || status=$?
      echo "xvfb-session: jwm (attempt $attempt) exited at start with status $status: $(tail -3 "$log")" >&2
    fi
  done
  session_fail "no window manager on $DISPLAY after 3 attempts"
}

# The display with its window manager.
start_xvfb_session() {
  start_xvfb || return 1
  start_window_manager
}

# Waits up to SECONDS (20 by default) for a visible window whose title matches PATTERN, and prints the
# first one's id.
wait_for_window() {
  local ids
  ids=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1") || session_fail "no window titled $1" ||
    return 1
  echo "${ids%%$'\n'*}"
}

# With the Density window opening: ten presses of the page key that moves its slider towards the left on this
# system take it from 100 to 50, and the window manager must read opacity byte 127 from the main window.
expect_half_opacity() {
  local main=$1 key=$2 opacity
  wait_for_window '^Transparency$' >/dev/null || return 1
  sleep 0.5
  for _ in $(seq 10); do xdotool key "$key"; done
  sleep 0.5
  opacity=$(xprop -id "$main" _NET_WM_WINDOW_OPACITY | awk '{print $NF}')
  [ "$opacity" = $((127 * 0x01010101)) ] ||
    session_fail "opacity $opacity after the slider went to 50, expected byte 127" || return 1
}

# A window's place and size on the screen: "x y width height".
window_geometry() {
  xwininfo -id "$1" |
    awk -F: '/Absolute upper-left X/{x=$2+0} /Absolute upper-left Y/{y=$2+0} /Width/{w=$2+0} /Height/{h=$2+0} END{print x, y, w, h}'
}

# The main window's client area at scale 1 where the screen has room: its stored place and its size.
MAIN_CLIENT_X=527 MAIN_CLIENT_Y=186 MAIN_CLIENT_WIDTH=162 MAIN_CLIENT_HEIGHT=89

# The main window's client area on the screen, "x y width height", at SCALE (1 by default): the bottom of
# its X window, below the menu bar, inside any frame drawn within it (Wine draws its own, alike on the left,
# right and bottom).
main_client_area() {
  local scale=${2:-1} x y width height border
  read -r x y width height < <(window_geometry "$1")
  border=$(((width - MAIN_CLIENT_WIDTH * scale) / 2))
  echo $((x + border)) $((y + height - border - MAIN_CLIENT_HEIGHT * scale)) \
    $((MAIN_CLIENT_WIDTH * scale)) $((MAIN_CLIENT_HEIGHT * scale))
}
