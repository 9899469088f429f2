# Sourced: starts a private Xvfb display, with or without the jwm window manager, which honours "stays on
# top". Sets DISPLAY and stops what it started when the calling script exits.

# The display alone.
start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$fd_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$fd_file")"
  rm -f "$fd_file"
  trap 'kill ${JWM_PID:-} $XVFB_PID 2>/dev/null' EXIT
}

# The display with its window manager.
start_xvfb_session() {
  start_xvfb
  # Ready once the window manager announces itself on the root window; one that dies at start is started again.
  local attempt
  for attempt in 1 2 3; do
    jwm >/dev/null 2>&1 &
    JWM_PID=$!
    for _ in $(seq 50); do
      [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && return 0
      kill -0 $JWM_PID 2>/dev/null || break
      sleep 0.1
    done
    kill $JWM_PID 2>/dev/null
  done
  echo "xvfb-session: the window manager did not start on $DISPLAY" >&2
  return 1
}
