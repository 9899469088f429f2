#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages of a finished build, in its package/ folder, and checks them: the portable
# ZIP holds the exe with its licence and the notices of the third-party code in it, which name every
# bundled library the linker took; the installer shows the licence, and, run silently under Wine, puts the
# same files in the 64-bit program folder with a Start-menu entry and an uninstall entry in the user's
# language; the installed program starts; on Windows 7
# the installer refuses before anything else, in the user's language; and the silent uninstaller leaves
# nothing behind.
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine/prefix.sh"
start_wine_session
fail() { echo "packages: $*"; exit 1; }

packages=$build/package
cpack --config "$build/CPackConfig.cmake" -B "$packages" >/dev/null
name=tervane-$version-windows-x64
entries=$(/usr/bin/python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$packages/$name.zip")
contents=$'LICENSE.txt\nTHIRD-PARTY-NOTICES.txt\ntervane.exe'
[ "$(sort <<<"$entries")" = "$contents" ] || fail "the ZIP holds: $entries"

notices=$build/packaging/THIRD-PARTY-NOTICES.txt
grep -q "^License: LGPL-3.0-only" "$notices" || fail "the notices do not give Qt's licence"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$notices" || fail "the notices lack the LGPL's text"
grep -q "^g++-mingw-w64-x86-64-posix .*libstdc++.a" "$notices" || fail "the notices lack the C++ runtime"
for bundled in $(grep -oE 'libQt6Bundled[A-Za-z0-9]+\.a' "$build/tervane.map" | sort -u); do
  id=${bundled#libQt6Bundled}
  id=${id%.a}
  grep -qi "^[^ ].* (in Qt; ${id}[^)]*)$" "$notices" || fail "the notices do not name $bundled, which the exe links"
done
grep -q "MUI_PAGE_LICENSE.*LICENSE" "$packages/_CPack_Packages/win64/NSIS/project.nsi" ||
  fail "the installer shows no licence page"

folder="$WINEPREFIX/drive_c/Program Files/Tervane"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tervane/Tervane.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervane'
# Installed in German, uninstalled in English: the uninstaller finds the German entry it did not name.
LC_ALL=de_DE.UTF-8 $WINE "$packages/$name.exe" /S
wait_for_wine
[ -f "$folder/tervane.exe" ] || fail "no tervane.exe in the 64-bit program folder"
cmp -s "$folder/tervane.exe" "$build/tervane.exe" || fail "the installed exe is not the one built"
for file in LICENSE.txt THIRD-PARTY-NOTICES.txt; do [ -f "$folder/$file" ] || fail "no $file in the program folder"; done
[ -f "$shortcut" ] || fail "no Start-menu entry"
entries=$(cd "$(dirname "$shortcut")" && ls)
[ "$entries" = $'Tervane deinstallieren.lnk\nTervane.lnk' ] || fail "the Start-menu folder holds: $entries"
$WINE reg query "$uninstall_key" >/dev/null 2>&1 || fail "not in the list of installed programs"

$WINE "C:\\Program Files\\Tervane\\tervane.exe" &
pid=$!
wait_for_window '^Tervane$' 60 >/dev/null || fail "the installed program shows no window"
wmctrl -c Tervane
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done

# On Windows 7 the installer refuses at once, before any page and before it removes the earlier install,
# rather than leave a program that cannot start: a silent install says why on its standard error and ends
# with 1; otherwise the refusal is the first window, and Enter on it ends the installer.
at_exit "set_windows_version win10"
set_windows_version win7
status=0
said=$($WINE "$packages/$name.exe" /S 2>&1 >/dev/null) || status=$?
wait_for_wine
[ "$status" -eq 1 ] || fail "the silent installer ended with $status on Windows 7"
grep -q "Tervane needs Windows 10 or later." <<<"$said" || fail "the silent installer said on Windows 7: $said"
# In the user's language, in the console's code page.
said=$(LC_ALL=de_DE.UTF-8 $WINE "$packages/$name.exe" /S 2>&1 >/dev/null | iconv -f WINDOWS-1252 -t UTF-8) || true
wait_for_wine
grep -q "Tervane benötigt Windows 10 oder neuer." <<<"$said" || fail "the silent installer said in German: $said"
[ -f "$folder/tervane.exe" ] || fail "the silent installer removed the earlier install on Windows 7"
$WINE "$packages/$name.exe" &
pid=$!
wait_for_window 'Tervane' 60 >/dev/null || fail "the installer shows no window on Windows 7"
sleep 1
xdotool key Return
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the installer went on past its first window on Windows 7: it showed a page"
status=0
wait $pid || status=$?
wait_for_wine
[ "$status" -eq 1 ] || fail "the installer ended with $status on Windows 7"
[ -f "$folder/tervane.exe" ] && $WINE reg query "$uninstall_key" >/dev/null 2>&1 ||
  fail "the installer removed the earlier install on Windows 7"
set_windows_version win10

$WINE "C:\\Program Files\\Tervane\\Uninstall.exe" /S
wait_for_wine
[ ! -e "$folder" ] || fail "the program folder is left: $(ls "$folder")"
[ ! -e "$(dirname "$shortcut")" ] || fail "the Start-menu folder is left"
! $WINE reg query "$uninstall_key" >/dev/null 2>&1 || fail "still in the list of installed programs"

echo "packages: $name.zip holds tervane.exe, its licence and notices naming every bundled library; $name.exe shows the licence, installs, refuses Windows 7 before anything else, uninstalls without a trace"
