#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows build under Wine on Xvfb with jwm and checks it from outside, as the window system
# sees it: the main window at its place, top-most, with a taskbar button; Always On Top; the Density
# slider's opacity; the About link reaching the shell; the program ending with its last window; and, in a
# German locale, its windows in German.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine/prefix.sh"
start_wine_session
fail() { echo "windows smoke: $*"; import -window root "$work/screen.png" 2>/dev/null && cp "$work/screen.png" /tmp/tervane-wine-failure.png; exit 1; }

# The shell's "open" of a web address ends in Wine's browser launcher, which runs this stand-in.
cat >"$work/browser" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$work/opened"
SCRIPT
chmod +x "$work/browser"
$WINE reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null 2>&1

$WINE "$program" &
pid=$!
window=$(wait_for_window '^Tervane$' 60) || fail "no window titled Tervane"
sleep 1
read -r client_x client_y _ < <(main_client_area "$window")
[ "$client_x $client_y" = "$MAIN_CLIENT_X $MAIN_CLIENT_Y" ] ||
  fail "client area at ($client_x, $client_y), expected its stored place ($MAIN_CLIENT_X, $MAIN_CLIENT_Y)"
state() { xprop -id "$window" _NET_WM_STATE; }
[[ $(state) == *_NET_WM_STATE_ABOVE* ]] || fail "not in the top-most band"
[[ $(state) != *SKIP_TASKBAR* && $(xprop -id "$window" _NET_WM_WINDOW_TYPE) == *NORMAL* ]] || fail "no taskbar button"

menu() {  # clicks a command on the menu bar, at its left edge plus an offset
  xdotool mousemove $((client_x + $1)) $((client_y - 8)) click 1
  sleep 0.5
}
menu 10 && xdotool key Down Return && sleep 0.5
[[ $(state) != *_NET_WM_STATE_ABOVE* ]] || fail "Always On Top did not leave the top-most band"
menu 10 && xdotool key Down Return && sleep 0.5
[[ $(state) == *_NET_WM_STATE_ABOVE* ]] || fail "Always On Top did not return to the top-most band"

menu 10 && xdotool key Down Down Return
# The Windows slider moves towards its left end on PageUp.
expect_half_opacity "$window" Page_Up || fail "the Density slider did not set the opacity"

menu 104
about=$(wait_for_window '^About Tervane$') || fail "no About box"
sleep 0.5
read -r ax ay awidth aheight < <(window_geometry "$about")
aborder=$(( (awidth - 350) / 2 ))
# The credit line's middle, 155 by 78 pixels into the client area.
xdotool mousemove $(( ax + aborder + 155 )) $(( ay + aheight - aborder - 135 + 78 )) click 1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.2; done
[ "$(cat "$work/opened" 2>/dev/null)" = "https://github.com/tervane" ] || fail "the shell opened '$(cat "$work/opened" 2>/dev/null)'"
xdotool key Escape
sleep 0.5

wmctrl -c Tervane
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "still running after its last window closed"

# In German, as Wine takes the user's locale from the environment: F4 in the first field opens the
# Temperature window.
LC_ALL=de_DE.UTF-8 $WINE "$program" &
pid=$!
wait_for_window '^Tervane$' 60 >/dev/null || fail "no window in a German locale"
sleep 1
xdotool key F4
wait_for_window '^Temperatur$' >/dev/null || fail "in a German locale, no window titled Temperatur"
xdotool key alt+F4
sleep 0.5
wmctrl -c Tervane
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
echo "windows smoke: on top at its place with a taskbar button, Always On Top, opacity 127 at 50, the link opened, ended with its window; in German"
