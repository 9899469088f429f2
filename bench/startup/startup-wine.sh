#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows leg: start-up to the first window's map and peak working set of tervane.exe against the
# controls-window yardstick built the same way, alternated under Wine on one Xvfb display without a window
# manager, as the Linux leg is. Wine's server stays up between the runs, so that none pays for its start.
# Usage: startup-wine.sh MAP_TIMER TERVANE_EXE CONTROLS_WINDOW_EXE
set -euo pipefail
timer=$1
here=$(cd "$(dirname "$0")" && pwd)
runs=${TERVANE_STARTUP_RUNS:-15}
source "$here/../../scripts/wine/prefix.sh"
source "$here/../../scripts/xvfb-session.sh"
start_xvfb
ensure_wine_prefix
work=$(mktemp -d)
at_exit "rm -rf '$work'"
$WINESERVER -p
at_exit "$WINESERVER -k"
# map_timer starts a program by its path alone: each exe gets a starter of its name that becomes Wine, in
# the same process, whose peak memory is then the exe's.
programs=()
for exe in "$2" "$3"; do
  starter=$work/$(basename "$exe")
  printf '#!/bin/sh\nexec %s %q\n' "$WINE" "$(realpath "$exe")" >"$starter"
  chmod +x "$starter"
  programs+=("$starter")
done
"$timer" 3 "${programs[@]}" >/dev/null  # warm the caches
echo "under Wine:"
"$timer" "$runs" "${programs[@]}" | awk -v runs="$runs" -v memory="working set" -f "$here/medians.awk"
