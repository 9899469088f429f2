#!/bin/bash
# Installs what is missing, builds optimised and runs every benchmark: the core's, then start-up.
set -euo pipefail
cd "$(dirname "$0")/.."
TERVANE_EXTRA_PACKAGES="hyperfine time" bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bench
