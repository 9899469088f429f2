#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian 13 from a Debian 12 machine, as root, on a fresh Debian 13 in a chroot: the DEB built here installs
# and starts there, before anything else is installed; then the test command builds and passes every test
# there, without the sanitizer and fuzzing rounds, which Debian 12 runs. Needs the build that
# scripts/test.sh leaves in build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config build/CPackConfig.cmake -B "$work" >/dev/null
deb=$(ls "$work"/tervane_*.deb)
bash scripts/fresh-debian.sh trixie \
  "bash tests/debian13/deb_installs.sh /root/files/${deb##*/} && bash scripts/test.sh --no-sanitizers" "$deb"
