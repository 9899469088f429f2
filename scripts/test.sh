#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors, runs every test, then again under sanitizers,
# then fuzzes every text path of the core for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CTEST_PARALLEL_LEVEL=$(nproc)
cmake --workflow --preset default
cmake --workflow --preset sanitize
bash scripts/fuzz.sh 40
