# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads two resources of the exe, as wrestool extracts them raw.

manifest MANIFEST_TEXT: fails unless the manifest binds the version 6 common controls for any processor,
names the program's own processor, and names Windows 10 and 11 alone as the systems it runs on.
version: prints the fixed version record's file version (a.b.c.d) from the version resource on stdin.
"""
import struct
import sys
import xml.etree.ElementTree as ET


def check_manifest(text):
    ns = {"a": "urn:schemas-microsoft-com:asm.v1"}
    root = ET.fromstring(text)
    program = root.find("a:assemblyIdentity", ns)
    controls = root.find("a:dependency/a:dependentAssembly/a:assemblyIdentity", ns)
    assert program.get("processorArchitecture") in ("amd64", "*"), "the program's processor"
    assert controls.get("name") == "Microsoft.Windows.Common-Controls" and controls.get("version") == "6.0.0.0"
    assert controls.get("processorArchitecture") == "*", "the dependency's processor"
    compatibility = {"c": "urn:schemas-microsoft-com:compatibility.v1"}
    systems = [s.get("Id") for s in root.findall("c:compatibility/c:application/c:supportedOS", compatibility)]
    assert systems == ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"], "Windows 10 and 11 alone"


def file_version(data):
    at = data.index(struct.pack("<I", 0xFEEF04BD))
    ms, ls = struct.unpack_from("<II", data, at + 8)
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


if __name__ == "__main__":
    if sys.argv[1] == "manifest":
        check_manifest(sys.argv[2])
    else:
        print(file_version(sys.stdin.buffer.read()))
