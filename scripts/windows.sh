#!/bin/bash
# Builds Tervane for Windows on Debian 12, as root: installs what is missing, builds Qt for Windows once
# into a cache outside the work tree (/var/cache/tervane, or TERVANE_CACHE), cross-builds the program and
# its tests, runs them under Wine on Xvfb, and makes the portable ZIP and the installer in
# build-windows/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh windows
TERVANE_QT_WINDOWS=$(bash scripts/windows/qt.sh)
export TERVANE_QT_WINDOWS CTEST_PARALLEL_LEVEL=$(nproc)
cmake --workflow --preset windows
cpack --config build-windows/CPackConfig.cmake -B build-windows/package >/dev/null
echo "windows: $(cd build-windows/package && ls tervane-*.zip tervane-*.exe | tr '\n' ' ')in build-windows/package"
