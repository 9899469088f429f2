#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on Xvfb and checks it from outside, as the window system sees it.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb_session
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb  # the test presets choose offscreen for the widget tests

"$program" &
pid=$!
fail() { echo "smoke: $*"; kill $pid 2>/dev/null; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tervane$' | head -1) || fail "no window titled Tervane"
eval "$(xwininfo -id "$window" | awk -F: '/Width:/{print "width=" $2+0} /Height:/{print "height=" $2+0} /Absolute upper-left X:/{print "x=" $2+0} /Absolute upper-left Y:/{print "y=" $2+0}')"
[ "$width" -eq 162 ] || fail "client width $width, expected 162"
menu=$(( height - 89 ))
[ "$menu" -ge 15 ] && [ "$menu" -le 40 ] || fail "height $height does not hold the 89-pixel client area below a menu bar"
# The client area's top-left corner sits at its stored place, (527, 186).
[ "$x" -eq 527 ] && [ $(( y + menu )) -eq 186 ] || fail "client area at ($x, $(( y + menu ))), expected (527, 186)"
[[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "not in the top-most band"

wmctrl -c Tervane
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "still running after its only window closed"
wait $pid || fail "exited with an error"
echo "smoke: Tervane started, showed its main window on top at its place, and ended with it"
