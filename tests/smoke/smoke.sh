#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on Xvfb and checks it from outside, as the window system sees it; then once more in
# German, as LANGUAGE chooses.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb_session
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb  # the test presets choose offscreen for the widget tests

"$program" &
pid=$!
fail() { echo "smoke: $*"; kill $pid 2>/dev/null; exit 1; }

window=$(wait_for_window '^Tervane$') || fail "no window titled Tervane"
read -r x y width height < <(window_geometry "$window")
[ "$width" -eq $MAIN_CLIENT_WIDTH ] || fail "width $width, expected the client area's $MAIN_CLIENT_WIDTH"
read -r client_x client_y _ < <(main_client_area "$window")
menu=$((client_y - y))
[ "$menu" -ge 15 ] && [ "$menu" -le 40 ] || fail "height $height does not hold the client area below a menu bar"
[ "$client_x $client_y" = "$MAIN_CLIENT_X $MAIN_CLIENT_Y" ] ||
  fail "client area at ($client_x, $client_y), expected its stored place ($MAIN_CLIENT_X, $MAIN_CLIENT_Y)"
[[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "not in the top-most band"

# View > Density from the keyboard; the toolkit's horizontal slider moves left on PageDown.
xdotool key alt Down Down Return
expect_half_opacity "$window" Page_Down || fail "the Density slider did not set the opacity"
xdotool key alt+F4
sleep 0.5

wmctrl -c Tervane
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "still running after its only window closed"
wait $pid || fail "exited with an error"

# In German, as a user sets the language: F4 in the first field opens the Temperature window.
LANGUAGE=de "$program" &
pid=$!
wait_for_window '^Tervane$' >/dev/null || fail "no window with LANGUAGE=de"
xdotool key F4
wait_for_window '^Temperatur$' >/dev/null || fail "with LANGUAGE=de, no window titled Temperatur"
xdotool key alt+F4
sleep 0.5
wmctrl -c Tervane
wait $pid || fail "exited with an error in German"
echo "smoke: Tervane started, showed its main window on top at its place, faded to 50 %, and ended with it; in German"
