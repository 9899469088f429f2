#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian 13 from a Debian 12 machine, as root, on a fresh Debian 13 in a chroot: the DEB built here installs
# and starts there, before anything else is installed; the test command builds and passes every test there,
# without the sanitizer and fuzzing rounds, which Debian 12 runs; and the Windows build made here reads as
# designed through UI Automation under Debian 13's Wine 10 (checks.sh). Needs what scripts/test.sh leaves in
# build/, and build-windows/tervane.exe from scripts/windows.sh.
# Usage: bash tests/debian13/run.sh [COMMAND...]
# A COMMAND that makes the Windows program (bash scripts/windows.sh) runs here while the fresh Debian installs
# its packages, which waits on the network and the disk more than on the cores; the checks that need the
# cores start there once it is done.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=build-windows/tervane.exe
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
cpack --config build/CPackConfig.cmake -B "$files" >/dev/null
bash scripts/fresh-debian.sh trixie "bash tests/debian13/checks.sh" "$files" &
debian=$!
status=0
[ $# -eq 0 ] || "$@" || status=$?
if [ $status = 0 ] && [ -f "$exe" ]; then
  # Whole or not at all: the chroot looks for it while it is copied.
  cp "$exe" "$files/.tervane.exe" && mv "$files/.tervane.exe" "$files/tervane.exe"
else
  [ $status != 0 ] || echo "debian13: no $exe; bash scripts/windows.sh builds it" >&2
  touch "$files/no-windows-program"
fi
wait "$debian"
exit $status
