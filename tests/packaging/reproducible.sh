#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of HEAD twice, in two folders, a moment apart, the second from a caller with another
# umask, time zone and locale, and fails unless every file is the same byte for byte; diffoscope then
# shows what differs. By default the source archive and the DEB (the program inside it); with --windows
# the Windows ZIP and installer too.
set -euo pipefail
cd "$(dirname "$0")/../.."
scope=--linux
[ "${1:-}" = --windows ] && scope=all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash scripts/release.sh "$work/first" "$scope" >"$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
sleep 2
(umask 077 && TZ=Pacific/Auckland LC_ALL=C LANG=de_DE.UTF-8 bash scripts/release.sh "$work/second" "$scope") \
  >"$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }

if cmp -s "$work/first/SHA256SUMS" "$work/second/SHA256SUMS"; then
  echo "reproducible: $(cut -d' ' -f3 "$work/first/SHA256SUMS" | tr '\n' ' ')the same in both builds"
  exit 0
fi
echo "reproducible: two builds of the same commit differ:"
diff "$work/first/SHA256SUMS" "$work/second/SHA256SUMS" || true
for file in "$work"/first/tervane*; do
  cmp -s "$file" "$work/second/${file##*/}" || diffoscope --text - "$file" "$work/second/${file##*/}" | head -200 || true
done
exit 1
