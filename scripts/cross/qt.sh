#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows as static libraries, once, into a cache outside the work tree, and prints
# its prefix. The cache is keyed on Qt's version and the configure flags, so a change of either builds anew.
# Needs Debian's Qt (the host tools) and its source package; run as root after install-deps.sh windows
# (ready.sh does both).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${TERVANE_CACHE:-/var/cache/tervane}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
flags=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_testlib=ON
  # Built for size: small code, and each function and datum in its own section so that the program's link
  # drops whatever nothing reaches.
  -DFEATURE_optimize_size=ON
  "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections" "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
  # What a calculator of small windows never shows or reads: Windows draws its text itself, the pictures are
  # PNG and JPEG, no style sheet, no file or font dialog, no rich-text writer, none of the larger widgets
  # (but the main window, whose tool bar 6.4 needs to build).
  -DFEATURE_freetype=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_mimetype_database=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_style_fusion=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF
  -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_undoview=OFF -DFEATURE_graphicsview=OFF -DFEATURE_columnview=OFF -DFEATURE_textbrowser=OFF
  # Nor completes, browses files, matches patterns, reads MIME types or XML, recognises gestures, parses CSS,
  # records pictures, undoes, counts in other calendars or paints in more than 32-bit colour. (The item
  # views, tab bar and text edit stay: the Vista style is built on them.)
  -DFEATURE_completer=OFF -DFEATURE_filesystemmodel=OFF -DFEATURE_regularexpression=OFF -DFEATURE_mimetype=OFF
  -DFEATURE_xmlstream=OFF -DFEATURE_gestures=OFF -DFEATURE_cssparser=OFF -DFEATURE_picture=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_raster_64bit=OFF -DFEATURE_raster_fp=OFF
  -DFEATURE_sha3_fast=OFF
  # Debian's source lacks the tablet library; the DirectWrite font database needs Direct2D in 6.4.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
)
if dpkg --compare-versions "$version" ge 6.8; then
  # Qt 6.8 writes a bill of materials, which asks for every library's target, PCRE2's too, switched off or
  # not; and its Windows 11 style gives menus a shadow with the graphics view's effects.
  flags=("${flags[@]/-DFEATURE_graphicsview=OFF/-DFEATURE_graphicsview=ON}" -DQT_GENERATE_SBOM=OFF)
fi
# Comments change no build: the toolchain file counts without them. The layout number counts what the
# cache holds besides Qt itself.
layout=2
# The patches for every version, then those for this one's minor version (qt-patches/6.8/...).
shopt -s nullglob
minor=$(echo "$version" | cut -d. -f1,2)
patches=("$here"/qt-patches/*.patch "$here/qt-patches/$minor"/*.patch)
key=$( { echo "$version"; echo "$layout"; printf '%s\n' "${flags[@]}"; grep -v '^#' "$here/mingw-toolchain.cmake"; cat "${patches[@]}"; } | sha256sum | cut -c1-16)
prefix="$cache/qt-$version-mingw-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# An interrupted build of the same key goes on where it stopped.
work="$cache/build-$key"
mkdir -p "$work"
echo "Building Qt $version for Windows into $prefix (once; about half an hour on two cores)" >&2
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
if [ -z "$source_dir" ]; then
  (cd "$work" && apt-get source -qq "qt6-base=$version") >"$work/source.log" 2>&1 ||
    { echo "qt: the source of qt6-base $version could not be fetched: $(tail -3 "$work/source.log")" >&2; exit 1; }
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  for patch in "${patches[@]}"; do patch -d "$source_dir" -p1 -s <"$patch"; done
fi
# Qt's own toolchain file loads this one by its path: a copy in the cache, so that no checkout need stay.
mkdir -p "$prefix"
cp "$here/mingw-toolchain.cmake" "$prefix/mingw-toolchain.cmake"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${flags[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
mkdir -p "$prefix/share/qt-attribution"
# Qt's own record of what it bundles, for the notices that travel with the program: every attribution file
# with the licence texts beside it, and the list of the source tree's files.
(cd "$source_dir" &&
  find src \( -name qt_attribution.json -o -iname '*licen[cs]e*' -o -name 'COPYING*' \) -type f -print0 |
    xargs -0 cp --parents -t "$prefix/share/qt-attribution" &&
  cp -r LICENSES "$prefix/share/qt-attribution/" &&
  find src -type f | sort >"$prefix/share/qt-attribution/files.txt")
# Which source files, included ones too, each object was compiled from: an object file's name, a tab, and a
# file of Qt's source tree, as the compiler's dependency record has it.
ninja -C "$work/build" -t deps | python3 "$here/object_sources.py" "$source_dir" "$work/build" | gzip -9n >"$prefix/share/qt-attribution/objects.tsv.gz"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
