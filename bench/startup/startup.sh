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
"$timer" "$runs" "$tervane" "$controls" "$bare" | awk -v runs="$runs" '
  { name[NR] = $1; sub(".*/", "", name[NR]); ms[NR] = $2; kib[NR] = $3; time[NR] = $4; memory[NR] = $5 }
  END {
    printf "start-up to map and peak memory, medians of %d alternated rounds:\n", runs
    for (i = 1; i <= NR; ++i) printf "  %-16s %7.2f ms %8d KiB\n", name[i], ms[i], kib[i]
    printf "Tervane / controls window, median of the rounds: start-up %.3f, peak memory %.3f\n", time[2], memory[2]
    printf "Tervane / bare window, median of the rounds:     start-up %.3f, peak memory %.3f\n", time[3], memory[3]
  }'
