#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors, runs every test, then again under sanitizers,
# then fuzzes every text path of the core for a bounded time. With --no-sanitizers: the first round alone.
set -euo pipefail
trap 'echo "test: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
case ${1:-} in
  "" | --no-sanitizers) ;;
  *) echo "usage: bash scripts/test.sh [--no-sanitizers]" >&2 && exit 2 ;;
esac
bash scripts/install-deps.sh
export CTEST_PARALLEL_LEVEL=$(nproc)
cmake --workflow --preset default
[ "${1:-}" = --no-sanitizers ] && exit 0
cmake --workflow --preset sanitize
bash scripts/fuzz.sh 40
