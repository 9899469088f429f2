#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a fresh Debian 13, as root, what run.sh checks there: the DEB in /root/files installs before anything
# else is installed; the packages that testing needs come next, while the machine outside may still be
# building the Windows program; once that program is in /root/files (or word that none will come), the test
# command runs, and the program is read through UI Automation under Debian 13's Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tests/debian13/deb_installs.sh /root/files/tervane_*.deb
bash scripts/install-deps.sh
bash scripts/install-deps.sh windows
until [ -e /root/files/tervane.exe ] || [ -e /root/files/no-windows-program ]; do sleep 5; done
[ -e /root/files/tervane.exe ] || { echo "debian13: no Windows program came to read" >&2; exit 1; }
bash scripts/test.sh --no-sanitizers
bash tests/windows/uia/uia.sh /root/files/tervane.exe
