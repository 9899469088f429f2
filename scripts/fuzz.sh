#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time (seconds, default 40), as many at once
# as there are cores, starting from the committed seed corpus. Fails on a finding, whose input libFuzzer
# saves as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-40}
targets=(text_to_number recalculation scale_change dew_point adjusters)
cmake --workflow --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuzz() {
  local target=$1 status=0
  mkdir -p "$work/$target"
  build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work/$target" "tests/fuzz/corpus/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  echo $status >"$work/$target.status"
}
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  fuzz "$target" &
done
wait

total=0
found=0
for target in "${targets[@]}"; do
  if [ "$(cat "$work/$target.status")" != 0 ]; then
    tail -40 "$work/$target.log"
    echo "fuzz: $target found a fault"
    found=1
    continue
  fi
  runs=$(awk '/stat::number_of_executed_units/{print $2}' "$work/$target.log")
  total=$((total + runs))
  echo "fuzz: $target ran $runs inputs in ${seconds}s without a finding"
done
[ $found = 0 ] || exit 1
echo "fuzz: $total inputs in all"
