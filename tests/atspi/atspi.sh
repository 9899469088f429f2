#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Tervane on Xvfb with its accessibility bridge on, and a screen reader's script against it over a
# private session bus with the AT-SPI registry. Usage: atspi.sh PROGRAM SCRIPT
set -euo pipefail
program=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TERVANE_ATSPI_BUS:-}" ]; then
  # The accessibility bus puts its socket in the runtime folder of the session bus that starts it: each run
  # has its own, made before its bus, or two runs side by side meet on one accessibility bus.
  runtime=$(mktemp -d)
  status=0
  XDG_RUNTIME_DIR=$runtime TERVANE_ATSPI_BUS=1 dbus-run-session -- "$0" "$@" \
    2> >(grep -vE "^dbus-daemon|fd limit|SpiRegistry" >&2) || status=$?
  rm -rf "$runtime"
  exit $status
fi
source "$here/../../scripts/xvfb-session.sh"
start_xvfb_session
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
pid=$!
status=0
# The checkout stays as it is: no byte code beside the scripts.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/$script" || status=$?
kill $pid 2>/dev/null || { echo "atspi: Tervane ended before the screen reader was done"; status=1; }
exit $status
