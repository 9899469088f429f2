#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit HEAD into one folder (release/, or the one given): the source archive, the
# DEB, the Windows ZIP and installer, and SHA256SUMS over them; with --linux, the source archive and the
# DEB alone. The packages are built from the source archive itself, with the commit's time as
# SOURCE_DATE_EPOCH and a fixed umask, time zone and locale, so that anyone who builds the same commit on
# Debian 12 gets the same bytes. Run as root; installs what is missing (on first use, Qt for Windows too:
# about half an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-release}")
scope=${2:-all}
bash scripts/install-deps.sh
if [ "$scope" != --linux ]; then
  bash scripts/install-deps.sh windows
  TERVANE_QT_WINDOWS=$(bash scripts/windows/qt.sh)
  export TERVANE_QT_WINDOWS
fi

git diff --quiet HEAD || echo "release: the work tree has changes that are not committed; the release is of HEAD" >&2
version=$(sed -n 's/^project(Tervane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=tervane-$version
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD) TZ=UTC LC_ALL=C.UTF-8
umask 022
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$folder"
mkdir -p "$folder"
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$folder/$name.tar.gz"
tar -xzf "$folder/$name.tar.gz" -C "$work"

# Builds one preset's program and packages from the archive's source, into the release folder.
package() {
  local preset=$1 build=$work/$1
  shift
  cmake -S "$work/$name" -B "$build" --preset "$preset" >/dev/null
  cmake --build "$build" --target "$@" -- --quiet
  cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
  cp "$build"/package/tervane[-_]"$version"* "$folder/"
}
package default tervane debian_documents
[ "$scope" = --linux ] || package windows tervane third_party_notices

(cd "$folder" && sha256sum -- * >SHA256SUMS)
echo "release: $(cd "$folder" && ls | tr '\n' ' ')in $folder"
