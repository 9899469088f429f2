#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the secondary windows under a real window manager (Xvfb with jwm) on screens of several sizes.
set -euo pipefail
test=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
run_on() {
  (
    export XVFB_SCREEN=$1 TERVANE_SCREEN_HAS_ROOM=$2
    source "$here/../../scripts/xvfb-session.sh"
    start_xvfb_session
    "$test" >"$log" 2>&1 || { grep -E "FAIL|Loc" "$log" || tail -5 "$log"; echo "placement: fails on $1"; exit 1; }
  )
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for size in 1024x600x24 1366x768x24 1920x1080x24; do run_on $size 1; done
run_on 760x420x24 0
echo "placement: no window covers another on 1024x600, 1366x768 and 1920x1080; every caption bar shows on 760x420"
