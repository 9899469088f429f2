#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures from the real program: the main window and the Temperature window, at
# scale 1 and at scale 2 (QT_SCALE_FACTOR=2), into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset build
export XVFB_SCREEN=1920x1200x24
source scripts/xvfb-session.sh
start_xvfb_session
export DBUS_SESSION_BUS_ADDRESS=disabled:

shoot() {
  local scale=$1 suffix=$2
  QT_SCALE_FACTOR=$scale build/app/tervane &
  local pid=$!
  local main
  main=$(wait_for_window '^Tervane$')
  sleep 0.5
  import -window "$main" "docs/main-window$suffix.png"
  local client_x client_y
  read -r client_x client_y _ < <(main_client_area "$main" "$scale")
  # A real double click on the first temperature opens the Temperature window.
  xdotool mousemove $((client_x + 26 * scale)) $((client_y + 15 * scale)) click --repeat 2 --delay 80 1
  local window
  window=$(wait_for_window '^Temperature$')
  sleep 0.5
  import -window "$window" "docs/temperature-window$suffix.png"
  kill $pid
  wait $pid 2>/dev/null || true
}
shoot 1 ""
shoot 2 "-2x"
echo "screenshots: $(ls docs/*.png | tr '\n' ' ')"
