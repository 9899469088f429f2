#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds optimised and runs every benchmark: the core's, then start-up; with
# --windows, then the Windows build's start-up under Wine too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset bench
if [ "${1:-}" = --windows ]; then
  source scripts/cross/ready.sh
  cmake --preset windows >/dev/null
  cmake --build build-windows --target tervane controls_window
  bench/startup/startup-wine.sh build/bench/map_timer build-windows/tervane.exe build-windows/controls_window.exe
fi
