#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages of a finished build, in its package/ folder, and checks them: the portable
# ZIP holds the exe alone; the installer, run silently under Wine, puts the exe in the 64-bit program
# folder with a Start-menu entry, the installed program starts, and the silent uninstaller leaves nothing
# behind.
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/windows/wine-prefix.sh"
start_wine_session
fail() { echo "packages: $*"; exit 1; }

packages=$build/package
cpack --config "$build/CPackConfig.cmake" -B "$packages" >/dev/null
name=tervane-$version-windows-x64
entries=$(/usr/bin/python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$packages/$name.zip")
[ "$entries" = tervane.exe ] || fail "the ZIP holds: $entries"

folder="$WINEPREFIX/drive_c/Program Files/Tervane"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tervane/Tervane.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervane'
$WINE "$packages/$name.exe" /S
/usr/lib/wine/wineserver -w
[ -f "$folder/tervane.exe" ] || fail "no tervane.exe in the 64-bit program folder"
cmp -s "$folder/tervane.exe" "$build/tervane.exe" || fail "the installed exe is not the one built"
[ -f "$shortcut" ] || fail "no Start-menu entry"
$WINE reg query "$uninstall_key" >/dev/null 2>&1 || fail "not in the list of installed programs"

$WINE "C:\\Program Files\\Tervane\\tervane.exe" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Tervane$' >/dev/null || fail "the installed program shows no window"
wmctrl -c Tervane
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done

$WINE "C:\\Program Files\\Tervane\\Uninstall.exe" /S
/usr/lib/wine/wineserver -w
[ ! -e "$folder" ] || fail "the program folder is left: $(ls "$folder")"
[ ! -e "$(dirname "$shortcut")" ] || fail "the Start-menu folder is left"
! $WINE reg query "$uninstall_key" >/dev/null 2>&1 || fail "still in the list of installed programs"
echo "packages: $name.zip holds tervane.exe alone; $name.exe installs, starts and uninstalls without a trace"
