# Sourced: starts a private Xvfb display with the jwm window manager, which honours "stays on top".
# Sets DISPLAY and stops both when the calling script exits.
start_xvfb_session() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$fd_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$fd_file")"
  rm -f "$fd_file"
  jwm >/dev/null 2>&1 &
  JWM_PID=$!
  trap 'kill $JWM_PID $XVFB_PID 2>/dev/null' EXIT
  sleep 0.5
}
