#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian 13 from a Debian 12 machine, as root, on a fresh Debian 13 in a chroot: the DEB built here installs
# and starts there, before anything else is installed; the test command builds and passes every test there,
# without the sanitizer and fuzzing rounds, which Debian 12 runs; and the Windows build made here reads as
# designed through UI Automation under Debian 13's Wine 10. Needs what scripts/test.sh and
# scripts/windows.sh leave in build/ and build-windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=build-windows/tervane.exe
[ -f "$exe" ] || { echo "debian13: no $exe; bash scripts/windows.sh builds it" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config build/CPackConfig.cmake -B "$work" >/dev/null
deb=$(ls "$work"/tervane_*.deb)
bash scripts/fresh-debian.sh trixie "bash tests/debian13/deb_installs.sh /root/files/${deb##*/} &&
  bash scripts/test.sh --no-sanitizers &&
  bash scripts/install-deps.sh windows && bash tests/windows/uia/uia.sh /root/files/tervane.exe" "$deb" "$exe"
