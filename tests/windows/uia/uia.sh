#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Windows build through UI Automation under Wine on Xvfb with jwm, as a Windows screen reader
# does (uia_walk.cpp). Needs Wine 10 or later, which reads UI Automation trees, and mingw-w64 12, whose
# headers and import library have UI Automation's core API: Debian 13's. Usage: uia.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/wine/prefix.sh"
start_wine_session
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -municode -static -I "$here/../../.." -o "$work/uia_walk.exe" "$here/uia_walk.cpp" \
  -luiautomationcore -loleaut32 -lole32
# A failure leaves the screen as it was, for a look.
$WINE "$work/uia_walk.exe" "Z:${program//\//\\}" ||
  { import -window root /tmp/tervane-uia-failure.png 2>/dev/null; echo "uia: the screen: /tmp/tervane-uia-failure.png"; exit 1; }
