#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need; quiet and quick when all are there.
# With "windows": those that building for Windows and testing under Wine need, and the source package list
# that Qt's source comes from.
set -euo pipefail
display=(xvfb xauth jwm xdotool wmctrl x11-utils imagemagick fonts-liberation fonts-dejavu-core)
if [ "${1:-}" = windows ]; then
  packages=(
    cmake ninja-build qt6-base-dev dpkg-dev patch perl g++-mingw-w64-x86-64-posix mingw-w64-tools googletest
    wine wine64 nsis icoutils binutils python3 "${display[@]}"
  )
else
  packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format "${display[@]}"
    weston xwayland qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    appstream desktop-file-utils dpkg-dev file git reuse lintian diffoscope-minimal
    ${TERVANE_EXTRA_PACKAGES:-}
  )
fi

update=false
source_list=/etc/apt/sources.list.d/tervane-src.sources
if [ "${1:-}" = windows ] && [ ! -f "$source_list" ]; then
  # Qt's own source, from the archive the machine already uses.
  archive=$(grep -ls '^Suites:.*\bbookworm\b' /etc/apt/sources.list.d/*.sources | head -1)
  uri=$([ -n "$archive" ] && awk '/^URIs:/{print $2; exit}' "$archive" || true)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "$uri" /usr/share/keyrings/debian-archive-keyring.gpg >"$source_list"
  update=true
fi

missing=()
for p in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) == "install ok installed" ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && ! $update && exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
