#!/bin/bash
# Installs what is missing, builds with warnings as errors, runs every test, then again under sanitizers,
# then fuzzes every text path of the core for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVANE_WERROR=ON >/dev/null
cmake --build build -j "$jobs" | { grep -vE "^\[[0-9]+/[0-9]+\]" || true; }
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERVANE_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-sanitize -j "$jobs" | { grep -vE "^\[[0-9]+/[0-9]+\]" || true; }
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE no-sanitize

bash scripts/fuzz.sh 40
