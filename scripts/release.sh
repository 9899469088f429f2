#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit HEAD into one folder (release/, or the one given): the source archive, the
# DEB, the Windows ZIP and installer, and SHA256SUMS over them; with --linux, the source archive and the
# DEB alone. The packages are built from the source archive itself, with the commit's time as
# SOURCE_DATE_EPOCH and a fixed umask, time zone and locale, so that anyone who builds the same commit on
# the same Debian release gets the same bytes. Run as root; installs what is missing (on first use, Qt for Windows too:
# about half an hour).
#
# The folder may be new, empty, or hold a previous release and nothing else: that release's files are
# replaced once the new one is built. A folder with anything else in it is refused before any work.
set -euo pipefail
trap 'echo "release: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
usage() {
  echo "usage: bash scripts/release.sh [--linux] [FOLDER]   (FOLDER: release/ by default)" >&2
  exit "${1:-2}"
}
refuse() {
  echo "release: $*; nothing was changed" >&2
  exit 1
}

folder=
linux=false
options=true
for argument in "$@"; do
  case $options$argument in
    true--) options=false ;;
    true--linux) linux=true ;;
    true-h | true--help) usage 0 ;;
    true-*) echo "release: unknown option $argument" >&2 && usage ;;
    *) [ -z "$folder" ] || { echo "release: one folder only, not also $argument" >&2 && usage; }; folder=$argument ;;
  esac
done
cd "$(dirname "$0")/.."
folder=$(realpath -m -- "${folder:-release}")

# What a previous release left in the folder: SHA256SUMS and the files it lists, each named as a release
# names its files; one per line. Fails on anything else, hidden files and folders among them.
previous_release() {
  local entry name listed
  shopt -s nullglob dotglob
  local entries=("$1"/*)
  shopt -u nullglob dotglob
  [ ${#entries[@]} -eq 0 ] && return 0
  [ -f "$1/SHA256SUMS" ] && [ ! -L "$1/SHA256SUMS" ] || return 1
  listed=$(sed -n 's/^[0-9a-f]\{64\}  \(tervane[-_][A-Za-z0-9._+-]*\)$/\1/p' "$1/SHA256SUMS")
  for entry in "${entries[@]}"; do
    name=${entry##*/}
    [ "$name" = SHA256SUMS ] && continue
    [ -f "$entry" ] && [ ! -L "$entry" ] && grep -qxF -- "$name" <<<"$listed" || return 1
  done
  printf '%s\n' "${entries[@]##*/}"
}
if [ -e "$folder" ] || [ -L "$folder" ]; then
  [ -d "$folder" ] || refuse "$folder is not a folder"
  previous=$(previous_release "$folder") ||
    refuse "$folder holds files that are not a release of Tervane; name a new or empty folder"
fi

bash scripts/install-deps.sh
$linux || source scripts/cross/ready.sh

git diff --quiet HEAD || echo "release: the work tree has changes that are not committed; the release is of HEAD" >&2
version=$(sed -n 's/^project(Tervane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=tervane-$version
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD) TZ=UTC LC_ALL=C.UTF-8
umask 022
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
made=$work/release
mkdir "$made"
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$made/$name.tar.gz"
tar -xzf "$made/$name.tar.gz" -C "$work"

# Builds one preset's program and packages from the archive's source, into the new release.
package() {
  local preset=$1 build=$work/$1
  shift
  cmake -S "$work/$name" -B "$build" --preset "$preset" >/dev/null
  cmake --build "$build" --target "$@" -- --quiet
  cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
  cp "$build"/package/tervane[-_]"$version"* "$made/"
}
package default tervane debian_documents localized_desktop_files
$linux || package windows tervane third_party_notices installer_strings
(cd "$made" && sha256sum -- * >SHA256SUMS)

mkdir -p "$folder"
while read -r old; do
  [ -z "$old" ] || rm -f -- "$folder/$old"
done <<<"${previous:-}"
mv -- "$made"/* "$folder/"
echo "release: $(cd "$folder" && ls | tr '\n' ' ')in $folder"
