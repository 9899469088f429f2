#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tervane for Windows on Debian 12 or 13, as root: installs what is missing, builds Qt for Windows once
# into a cache outside the work tree (/var/cache/tervane, or TERVANE_CACHE), cross-builds the program and
# its tests, and runs them under Wine on Xvfb; the packages test leaves the portable ZIP and the installer
# it checked in build-windows/package/.
set -euo pipefail
trap 'echo "windows: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
source scripts/cross/ready.sh
export CTEST_PARALLEL_LEVEL=$(nproc)
# A build tree configured against another Qt (one built anew since, for other flags or patches) starts afresh:
# CMake keeps the toolchain it first found in its system file.
fresh=()
shopt -s nullglob
system=(build-windows/CMakeFiles/*/CMakeSystem.cmake)
[ ${#system[@]} -eq 0 ] || grep -qF "$TERVANE_QT_WINDOWS/" "${system[@]}" || fresh=(--fresh)
cmake --workflow --preset windows ${fresh[@]+"${fresh[@]}"}
echo "windows: $(cd build-windows/package && ls tervane-*.zip tervane-*.exe | tr '\n' ' ')in build-windows/package"
