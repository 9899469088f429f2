#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first window's map and peak memory of Tervane against two yardsticks, alternated on one
# Xvfb display without a window manager: a window with the same kinds of controls, and a bare window.
set -euo pipefail
timer=$1
tervane=$2
controls=$3
bare=$4
runs=${TERVANE_STARTUP_RUNS:-31}
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb
export DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$(mktemp -d)
at_exit "rm -rf '$XDG_RUNTIME_DIR'"
"$timer" 3 "$tervane" "$controls" "$bare" >/dev/null  # warm the caches
"$timer" "$runs" "$tervane" "$controls" "$bare" | awk -v runs="$runs" -v memory=memory -f "$(dirname "$0")/medians.awk"
