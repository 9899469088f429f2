# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: the Wine prefix that the Windows build runs in, made once: 64-bit, no prompts for Mono or
# Gecko, telling programs it is Windows 10 (the oldest the program runs on; Wine's own default is 7), the
# designed fonts Arial and Tahoma mapped to those that Linux shows for them, so that both draw the same
# pictures, and fonts for the offscreen platform, which finds none of its own on Windows.
# A lane of tests run side by side (TERVANE_WINE_LANE) has a prefix of its own.
export WINEPREFIX=${TERVANE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tervane/wine${TERVANE_WINE_LANE:+-lane$TERVANE_WINE_LANE}}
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
    [ -f "$WINEPREFIX/.tervane-ready-2" ] && exit 0
    rm -rf "$WINEPREFIX"
    $WINE wineboot --init >/dev/null 2>&1
    set_windows_version win10
    local font
    for font in "Arial=Liberation Sans" "Tahoma=DejaVu Sans"; do
      $WINE reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f >/dev/null 2>&1
    done
    $WINE reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\liberation' /f >/dev/null 2>&1
    wait_for_wine
    touch "$WINEPREFIX/.tervane-ready-2"
  ) 9>"$WINEPREFIX.lock"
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
