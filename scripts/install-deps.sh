#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, on Debian 12 or 13; quiet and quick
# when all are there. With "windows": those that building for Windows and testing under Wine need, and the
# source packages of the machine's own release, where Qt's source comes from. With "display": only the
# virtual display and its tools, for a program installed otherwise.
set -euo pipefail
trap 'echo "install-deps: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
  echo "install-deps: $*" >&2
  exit 1
}
command -v apt-get >/dev/null && [ -r /etc/os-release ] || fail "this is not Debian: no apt-get or /etc/os-release"

display=(xvfb xauth jwm xdotool wmctrl x11-utils imagemagick fonts-liberation fonts-dejavu-core fonts-wqy-microhei)
if [ "${1:-}" = display ]; then
  packages=("${display[@]}")
elif [ "${1:-}" = windows ]; then
  packages=(
    cmake ninja-build qt6-base-dev dpkg-dev patch perl g++-mingw-w64-x86-64-posix mingw-w64-tools googletest
    qt6-l10n-tools qt6-translations-l10n wine wine64 nsis icoutils binutils python3 python3-fonttools
    "${display[@]}"
  )
else
  packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n libxcb1-dev libx11-dev libxtst-dev
    libgtest-dev libgmock-dev
    libbenchmark-dev
    clang libclang-rt-dev clang-format "${display[@]}"
    weston xwayland qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    appstream desktop-file-utils dpkg-dev file git reuse lintian diffoscope-minimal
    ${TERVANE_EXTRA_PACKAGES:-}
  )
fi

# Qt's source for the Windows build: the source packages of the machine's own release, from the archive it
# already uses. Written once; the machine's own lists stay as they are.
update=false
source_list=/etc/apt/sources.list.d/tervane-src.sources
if [ "${1:-}" = windows ] && [ ! -f "$source_list" ]; then
  sources=$(bash "$(dirname "$0")/archive.sh" deb-src) || fail "Qt's source cannot be fetched"
  printf '%s\n' "$sources" >"$source_list"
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
# Settings the administrator changed stay as they are, and dpkg asks nothing. Another apt at work on this
# machine (the system's own updates, or a fresh Debian being readied beside the Windows build) is waited for.
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
  "${missing[@]}" >/dev/null
