#!/bin/bash
# Start-up to first paint and peak memory of Tervane against a bare Qt window, measured side by side
# on one Xvfb display: hyperfine alternates the two programs; /usr/bin/time -v reads peak resident memory.
set -euo pipefail
tervane=$1
bare=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb_session
export DBUS_SESSION_BUS_ADDRESS=disabled:
results=$(mktemp)
hyperfine --warmup 5 --runs 40 --style none --export-json "$results" "$tervane" "$bare" >/dev/null

median_rss() {
  for _ in $(seq 15); do /usr/bin/time -v "$1" 2>&1 >/dev/null | awk '/Maximum resident/{print $6}'; done |
    sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'
}
tervane_rss=$(median_rss "$tervane")
bare_rss=$(median_rss "$bare")
python3 - "$results" "$tervane_rss" "$bare_rss" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
tervane, bare = (r["median"] * 1000 for r in runs)
t_rss, b_rss = int(sys.argv[2]), int(sys.argv[3])
print(f"start-up to first paint (median): Tervane {tervane:.1f} ms, bare Qt window {bare:.1f} ms, ratio {tervane / bare:.2f}")
print(f"peak resident memory (median): Tervane {t_rss} KiB, bare Qt window {b_rss} KiB, ratio {t_rss / b_rss:.2f}")
PY
rm -f "$results"
