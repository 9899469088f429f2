# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: the Wine prefix that the Windows build runs in, made once: 64-bit, no prompts for Mono or
# Gecko, telling programs it is Windows 10 (the oldest the program runs on; Wine's own default is 7), the
# designed fonts Arial and Tahoma drawn with those that Linux shows for them, so that both draw the same
# pictures, and fonts for the offscreen platform, which finds none of its own on Windows.
# A lane of tests run side by side (TERVANE_WINE_LANE) has a prefix of its own, and so has a display density
# other than Windows' 96 dots per inch (TERVANE_WINE_DPI: 192 is Windows' 200 %).
export WINEPREFIX=${TERVANE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tervane/wine${TERVANE_WINE_LANE:+-lane$TERVANE_WINE_LANE}${TERVANE_WINE_DPI:+-dpi$TERVANE_WINE_DPI}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# Waits until every program of the prefix has ended and its registry is written.
wait_for_wine() { $WINESERVER -w; }

ensure_wine_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/.tervane-ready-3" ] && exit 0
    rm -rf "$WINEPREFIX"
    $WINE wineboot --init >/dev/null 2>&1
    set_windows_version win10
    if [ -n "${TERVANE_WINE_DPI:-}" ]; then
      $WINE reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$TERVANE_WINE_DPI" /f >/dev/null 2>&1
    fi
    $WINE reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d 'DejaVu Sans' /f >/dev/null 2>&1
    install_arial
    $WINE reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\liberation' /f >/dev/null 2>&1
    wait_for_wine
    touch "$WINEPREFIX/.tervane-ready-3"
  ) 9>"$WINEPREFIX.lock"
}

# Liberation Sans, whose widths are Arial's, as a font named Arial: Qt's DirectWrite font database (Qt 6.8)
# knows a family only by the name in its file, so Wine's replacement table would not reach it.
install_arial() {
  local font style
  for font in /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf; do
    style=$(basename "$font" .ttf)
    style=${style#LiberationSans-}
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/font_named.py" "$font" "$WINEPREFIX/drive_c/windows/Fonts/arial-$style.ttf" Arial
    $WINE reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v "Arial $style (TrueType)" /d "arial-$style.ttf" /f >/dev/null 2>&1
  done
}

# The version of Windows that the prefix tells programs it is: win10, win7...
set_windows_version() {
  $WINE reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1
  wait_for_wine
}

# Starts a private X display with a window manager for Wine, readies the prefix, and makes a scratch folder,
# $work; all go when the calling script exits.
start_wine_session() {
  source "$(dirname "${BASH_SOURCE[0]}")/../xvfb-session.sh"
  start_xvfb_session
  ensure_wine_prefix
  work=$(mktemp -d)
  at_exit "rm -rf '$work'"
}
