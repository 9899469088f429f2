#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window suite on a private X display with a window manager, on Qt's X11 platform, where the suite's
# keys and mouse go through the X server.
set -euo pipefail
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb_session
"$@"
