#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the resources built into the exe: the manifest that binds the version 6 common controls for the
# program's own processor and names Windows 10 and 11 as the systems it runs on, the icon in every size and depth of the asset, and the version record.
set -euo pipefail
exe=$1
version=$2     # major.minor.revision, as project() has it
assets=$3
fail() { echo "resources: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

manifest=$(wrestool -x --raw --type=24 "$exe")
/usr/bin/python3 - "$manifest" <<'PY' || fail "manifest: $manifest"
import sys
import xml.etree.ElementTree as ET
ns = {"a": "urn:schemas-microsoft-com:asm.v1"}
root = ET.fromstring(sys.argv[1])
program = root.find("a:assemblyIdentity", ns)
controls = root.find("a:dependency/a:dependentAssembly/a:assemblyIdentity", ns)
assert program.get("processorArchitecture") in ("amd64", "*"), "the program's processor"
assert controls.get("name") == "Microsoft.Windows.Common-Controls" and controls.get("version") == "6.0.0.0"
assert controls.get("processorArchitecture") == "*", "the dependency's processor"
compatibility = {"c": "urn:schemas-microsoft-com:compatibility.v1"}
systems = [s.get("Id") for s in root.findall("c:compatibility/c:application/c:supportedOS", compatibility)]
assert systems == ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"], "Windows 10 and 11 alone"
PY

wrestool -x --type=14 "$exe" -o "$work"
[ "$(icotool -l "$work"/*.ico)" = "$(icotool -l "$assets/tervane.ico")" ] || fail "the icon differs from the asset"

IFS=. read -r major minor revision <<<"$version"
strings=$(strings -el "$exe")
grep -qx "$major.$minor.0.$revision" <<<"$(grep -A1 -x FileVersion <<<"$strings")" || fail "FileVersion"
grep -qx "$version" <<<"$(grep -A1 -x ProductVersion <<<"$strings")" || fail "ProductVersion"
fixed=$(wrestool -x --raw --type=16 "$exe" | /usr/bin/python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
at = data.index(struct.pack("<I", 0xFEEF04BD))
ms, ls = struct.unpack_from("<II", data, at + 8)
print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")')
[ "$fixed" = "$major.$minor.0.$revision" ] || fail "file version $fixed"
echo "resources: manifest for amd64 with any-processor common controls 6, icon of $(icotool -l "$work"/*.ico | wc -l) images, version $fixed ($version)"
