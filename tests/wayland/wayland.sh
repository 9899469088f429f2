#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Tervane in a Wayland session (weston, headless): with an X display beside it (XWayland) it runs on X11,
# where top-most windows and opacity work; with Wayland alone it runs natively and its View menu says
# what that desktop cannot do; a platform the user chose is obeyed.
set -euo pipefail
program=$1
probe=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
fail() { echo "wayland: $*"; exit 1; }

export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-tervane
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_QPA_PLATFORM DISPLAY
at_exit "rm -rf '$XDG_RUNTIME_DIR'"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --xwayland --idle-time=0 \
  >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
at_exit "kill $!"
for _ in $(seq 100); do grep -q "xserver listening on display" "$XDG_RUNTIME_DIR/weston.log" && break; sleep 0.1; done
xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/weston.log")
[ -n "$xwayland_display" ] || fail "weston started no XWayland: $(tail -3 "$XDG_RUNTIME_DIR/weston.log")"

# Wayland alone: native, with Always On Top and Density greyed out and saying why.
report=$(timeout 20 "$probe")
grep -qx "platform: wayland" <<<"$report" || fail "Wayland alone: $report"
grep -q "^Always On Top: disabled, This desktop does not let a program keep its window above the others$" <<<"$report" ||
  fail "Always On Top on Wayland alone: $report"
grep -q "^Density: disabled, This desktop does not let a program change the opacity of its window$" <<<"$report" ||
  fail "Density on Wayland alone: $report"
grep -qx "Settings: enabled" <<<"$report" || fail "Settings on Wayland alone: $report"

# The user's choice is obeyed, though an X display is there.
report=$(DISPLAY=$xwayland_display QT_QPA_PLATFORM=wayland timeout 20 "$probe")
grep -qx "platform: wayland" <<<"$report" || fail "QT_QPA_PLATFORM=wayland: $report"
report=$(DISPLAY=$xwayland_display timeout 20 "$probe" -platform offscreen)
grep -qx "platform: offscreen" <<<"$report" || fail "-platform offscreen: $report"

# With XWayland beside Wayland: X11, every command offered, the main window on XWayland's display.
report=$(DISPLAY=$xwayland_display timeout 20 "$probe")
grep -qx "platform: xcb" <<<"$report" || fail "with XWayland: $report"
grep -qx "Always On Top: enabled, checked" <<<"$report" || fail "Always On Top with XWayland: $report"
grep -qx "Density: enabled" <<<"$report" || fail "Density with XWayland: $report"
DISPLAY=$xwayland_display "$program" &
pid=$!
at_exit "kill $pid"
DISPLAY=$xwayland_display wait_for_window '^Tervane$' >/dev/null ||
  fail "no Tervane window on XWayland's display $xwayland_display"
kill $pid 2>/dev/null || fail "Tervane ended by itself on XWayland's display"

# Weston's own X window manager keeps no window above the others, as GNOME's and Plasma's do: a second
# XWayland with a window manager that does (jwm) shows that Tervane asks for it.
start_x_server Xwayland
start_window_manager
"$program" &
at_exit "kill $!"
window=$(wait_for_window '^Tervane$') ||
  fail "no Tervane window on the second XWayland"
sleep 0.3
[[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "not top-most on XWayland"
echo "wayland: native without an X display, saying what it cannot do; X11 on XWayland, top-most; the user's choice obeyed"
