#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Tervane. Without a display it starts it on Xvfb and
# saves a screenshot to screenshot.png.
set -euo pipefail
trap 'echo "run: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset build
program=build/app/tervane

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found: starting Tervane on a virtual display (Xvfb)."
source scripts/xvfb-session.sh
start_xvfb_session
"$program" &
pid=$!
wait_for_window '^Tervane$' >/dev/null
sleep 0.5
import -window root screenshot.png
echo "Tervane is running on $DISPLAY; screenshot saved to $(pwd)/screenshot.png. Press Ctrl-C to stop it."
wait $pid
