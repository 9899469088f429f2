#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of HEAD twice, in two folders, a moment apart, the second from a caller with another
# umask, time zone and locale, and fails unless every file is the same byte for byte; diffoscope then
# shows what differs. By default the source archive and the DEB (the program inside it); with --windows
# the Windows ZIP and installer too. The second replaces a previous release in its folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
linux=--linux
[ "${1:-}" = --windows ] && linux=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The second goes into a folder that holds a previous release, whose files it replaces.
mkdir "$work/second"
echo "an older release" >"$work/second/tervane-0.1.tar.gz"
(cd "$work/second" && sha256sum tervane-0.1.tar.gz >SHA256SUMS)
bash scripts/release.sh $linux "$work/first" >"$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
sleep 2
(umask 077 && TZ=Pacific/Auckland LC_ALL=C LANG=de_DE.UTF-8 bash scripts/release.sh "$work/second" $linux) \
  >"$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }
if [ -e "$work/second/tervane-0.1.tar.gz" ] || [ "$(ls "$work/first")" != "$(ls "$work/second")" ]; then
  echo "reproducible: the previous release was not replaced: $(ls "$work/second")"
  exit 1
fi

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
