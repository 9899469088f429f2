#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# On a fresh Debian, as root: the DEB given installs with apt-get, which brings whatever it depends on, and
# the program it installed starts and shows its window as the smoke test expects. Usage: deb_installs.sh DEB
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/../.."
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
[[ $(dpkg-query -W -f='${Status} ${Version}' tervane) == "install ok installed $(dpkg-deb -f "$deb" Version)" ]] ||
  { echo "deb_installs: tervane is not installed at the DEB's version" >&2; exit 1; }
# The display to start it on; nothing that the program itself needs.
bash scripts/install-deps.sh display
bash tests/smoke/smoke.sh /usr/bin/tervane
echo "deb_installs: $(basename "$deb") installed on $(. /etc/os-release && echo "$PRETTY_NAME") and started"
