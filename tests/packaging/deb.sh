#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the DEB from a finished build and checks its control data and file list, and that lintian finds
# nothing to warn of.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/tervane_"$version"_*.deb)
fail() { echo "deb: $*"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = tervane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
id=io.github.tervane.Tervane
for path in ./usr/bin/tervane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/doc/tervane/copyright \
            ./usr/share/doc/tervane/changelog.gz ./usr/share/man/man1/tervane.1.gz; do
  grep -qx "$path" <<<"$files" || fail "missing $path"
done
for size in 16 32 48 64 128 256; do
  grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png" <<<"$files" || fail "missing ${size}px icon"
done
lintian --fail-on warning "$deb" || fail "lintian warns"
echo "deb: $(basename "$deb") carries the program, its desktop entry, metainfo, icons, copyright, changelog and manual page, lintian-clean; depends on $depends"
