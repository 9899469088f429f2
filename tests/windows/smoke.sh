#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows build under Wine on Xvfb with jwm and checks it from outside, as the window system
# sees it: the main window at its place, top-most, with a taskbar button; Always On Top; the Density
# slider's opacity; the About link reaching the shell; the program ending with its last window.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/windows/wine-prefix.sh"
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
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tervane$' | head -1) || fail "no window titled Tervane"
sleep 1
geometry() { xwininfo -id "$1" | awk -F: '/Absolute upper-left X/{x=$2+0} /Absolute upper-left Y/{y=$2+0} /Width/{w=$2+0} /Height/{h=$2+0} END{print x, y, w, h}'; }
read -r x y width height < <(geometry "$window")
# Wine draws the frame itself: the X window holds it, with borders alike on the left, right and bottom.
border=$(( (width - 162) / 2 ))
[ $(( x + border )) -eq 527 ] && [ $(( y + height - border - 89 )) -eq 186 ] ||
  fail "client area at ($(( x + border )), $(( y + height - border - 89 ))), expected (527, 186)"
state() { xprop -id "$window" _NET_WM_STATE; }
[[ $(state) == *_NET_WM_STATE_ABOVE* ]] || fail "not in the top-most band"
[[ $(state) != *SKIP_TASKBAR* && $(xprop -id "$window" _NET_WM_WINDOW_TYPE) == *NORMAL* ]] || fail "no taskbar button"

menu() {  # clicks a command on the menu bar, at its left edge plus an offset
  xdotool mousemove $(( x + border + $1 )) $(( y + height - border - 89 - 8 )) click 1
  sleep 0.5
}
menu 10 && xdotool key Down Return && sleep 0.5
[[ $(state) != *_NET_WM_STATE_ABOVE* ]] || fail "Always On Top did not leave the top-most band"
menu 10 && xdotool key Down Return && sleep 0.5
[[ $(state) == *_NET_WM_STATE_ABOVE* ]] || fail "Always On Top did not return to the top-most band"

menu 10 && xdotool key Down Down Return
timeout 20 xdotool search --sync --onlyvisible --name '^Transparency$' >/dev/null || fail "no Density window"
sleep 0.5
# The Windows slider moves towards its left end on PageUp.
for _ in $(seq 10); do xdotool key Page_Up; done
sleep 0.5
opacity=$(xprop -id "$window" _NET_WM_WINDOW_OPACITY | awk '{print $NF}')
[ "$opacity" = $(( 127 * 0x01010101 )) ] || fail "opacity $opacity after the slider went to 50, expected byte 127"

menu 104
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About Tervane$' | head -1) || fail "no About box"
sleep 0.5
read -r ax ay awidth aheight < <(geometry "$about")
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
echo "windows smoke: on top at its place with a taskbar button, Always On Top, opacity 127 at 50, the link opened, ended with its window"
