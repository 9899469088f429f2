#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time (seconds, default 40), starting
# from the committed seed corpus. Fails on the first finding, whose input libFuzzer saves as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-40}
cmake --workflow --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total=0
for target in text_to_number recalculation scale_change dew_point adjusters; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  if ! build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz: $target found a fault"
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/{print $2}' "$log")
  total=$((total + runs))
  echo "fuzz: $target ran $runs inputs in ${seconds}s without a finding"
done
echo "fuzz: $total inputs in all"
