#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the resources built into the exe: the manifest that binds the version 6 common controls for the
# program's own processor and names Windows 10 and 11 as the systems it runs on, the icon in every size and depth of the asset, and the version record.
set -euo pipefail
exe=$1
version=$2     # major.minor.revision, as project() has it
assets=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "resources: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

manifest=$(wrestool -x --raw --type=24 "$exe")
python3 "$here/exe_resources.py" manifest "$manifest" || fail "manifest: $manifest"

wrestool -x --type=14 "$exe" -o "$work"
[ "$(icotool -l "$work"/*.ico)" = "$(icotool -l "$assets/tervane.ico")" ] || fail "the icon differs from the asset"

IFS=. read -r major minor revision <<<"$version"
strings=$(strings -el "$exe")
grep -qx "$major.$minor.0.$revision" <<<"$(grep -A1 -x FileVersion <<<"$strings")" || fail "FileVersion"
grep -qx "$version" <<<"$(grep -A1 -x ProductVersion <<<"$strings")" || fail "ProductVersion"
fixed=$(wrestool -x --raw --type=16 "$exe" | python3 "$here/exe_resources.py" version)
[ "$fixed" = "$major.$minor.0.$revision" ] || fail "file version $fixed"
echo "resources: manifest for amd64 with any-processor common controls 6, icon of $(icotool -l "$work"/*.ico | wc -l) images, version $fixed ($version)"
