#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the third-party code that the linker put into tervane.exe.

Qt and the libraries it bundles are listed from Qt's own attribution files, each entry when an object
linked into the exe was compiled from, or included, one of the entry's files; the toolchain's libraries
(the C++ runtime, the C runtime, threads), and any other file of a Debian package embedded in the exe (Qt's
translations), from the copyright files of the Debian packages they come from.

Usage: third_party_notices.py LINK_MAP QT_PREFIX OUTPUT [EMBEDDED_FILE ...]
"""
import gzip
import json
import os
import re
import subprocess
import sys

RULE = "-" * 100 + "\n"
# Files beside the code that tell of it: licences and attribution files.
NOT_CODE = re.compile(r"licen[cs]e|copying|qt_attribution", re.IGNORECASE)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def linked_members(link_map):
    """The (archive, member) pairs, and the loose object files, that the link map names."""
    text = read(link_map)
    members = set(re.findall(r"(\S+?\.a)\(([^)\s]+)\)", text))
    objects = set(re.findall(r"(/\S+?\.o)(?=\s|$)", text, re.MULTILINE))
    return members, objects


def attribution_entries(attribution):
    """Every entry of Qt's attribution files, with the folder of its file, relative to Qt's source tree."""
    for root, _, names in sorted(os.walk(os.path.join(attribution, "src"))):
        if "qt_attribution.json" in names:
            data = json.loads(read(os.path.join(root, "qt_attribution.json")), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                yield os.path.relpath(root, attribution), entry


def entry_files(folder, entry, tree):
    """The files of Qt's source tree that an entry covers. Its Files field names them where it can; a
    folder of its own (a bundled library) is all its; in a folder shared with Qt's own code, the files
    named after the entry or its licence file, or else the folder's files."""
    files = entry.get("Files", "")  # a string of names, or from Qt 6.8 a list
    tokens = files if isinstance(files, list) else re.split(r"[\s,]+", files)
    named = {f"{folder}/{token}" for token in tokens} & tree
    if named:
        return named
    inside = {path for path in tree if path.startswith(folder + "/")}
    if "/3rdparty/" in folder + "/":
        return inside
    stems = {entry.get("Id", "").lower()}
    for licence in licence_files(entry):
        stems.add(re.sub(r"[-_.]?licen[cs]e.*", "", os.path.basename(licence), flags=re.IGNORECASE).lower())
    stems.discard("")
    code = {path for path in inside if not NOT_CODE.search(os.path.basename(path))}
    own = {path for path in code if any(stem in os.path.basename(path).lower() for stem in stems)}
    return own or {path for path in code if "/" not in path[len(folder) + 1 :]}


def licence_files(entry):
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    return [f for f in files if f]


def qt_section(attribution, qt_version, linked_files, linked_modules):
    tree = set(read(os.path.join(attribution, "files.txt")).split())
    parts = [
        RULE,
        f"Qt {qt_version} ({', '.join(sorted(linked_modules))})\n",
        "License: LGPL-3.0-only (its text below; it adds to the GNU GPL version 3, whose text is LICENSE.txt)\n",
        "Copyright (C) The Qt Company Ltd. and other contributors\n",
        "Source: Debian's qt6-base source package of this version, built as static libraries\n\n",
        read(os.path.join(attribution, "LICENSES", "LGPL-3.0-only.txt")),
    ]
    seen = set()
    for folder, entry in attribution_entries(attribution):
        if entry.get("Id") in seen or not entry_files(folder, entry, tree) & linked_files:
            continue
        seen.add(entry.get("Id"))
        title = f"{entry.get('Name', entry.get('Id'))} {entry.get('Version', '')}".rstrip()
        parts += [RULE, f"{title} (in Qt; {entry.get('Id')})\n"]
        if entry.get("QtUsage"):
            parts.append(f"Used: {entry['QtUsage']}\n")
        parts.append(f"License: {entry.get('License', '')} ({entry.get('LicenseId', '')})\n")
        copyright = entry.get("Copyright", "")
        if isinstance(copyright, list):  # Qt 6.8 gives the lines as a list
            copyright = "\n".join(copyright)
        parts.append(f"{copyright.strip()}\n\n")
        for licence in licence_files(entry):
            path = os.path.normpath(os.path.join(attribution, folder, licence))
            parts.append(read(path).rstrip() + "\n\n")
    return parts


def toolchain_section(paths):
    """The Debian packages that the toolchain's archives and objects, and the embedded files, come from, with
    their copyright."""
    packages = {}
    for path in sorted(paths):
        owner = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
        if owner.returncode == 0:
            packages.setdefault(owner.stdout.split(":")[0], set()).add(os.path.basename(path))
    parts = []
    for package, files in sorted(packages.items()):
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
        parts += [RULE, f"{package} {version.stdout} (Debian): {', '.join(sorted(files))}\n\n"]
        parts.append(read(f"/usr/share/doc/{package}/copyright"))
    return parts


def main(link_map, qt_prefix, output, *embedded):
    attribution = os.path.join(qt_prefix, "share", "qt-attribution")
    members, objects = linked_members(link_map)
    qt_prefix = os.path.realpath(qt_prefix)
    qt_members = {(archive, member) for archive, member in members if os.path.realpath(archive).startswith(qt_prefix)}
    linked_objects = {member for _, member in qt_members}
    linked_files = set()
    with gzip.open(os.path.join(attribution, "objects.tsv.gz"), "rt", encoding="utf-8") as record:
        for line in record:
            obj, path = line.rstrip("\n").split("\t")
            if obj in linked_objects:
                linked_files.add(path)
    modules = {os.path.basename(archive)[len("lib") : -len(".a")] for archive, _ in qt_members}
    modules = {module for module in modules if "Bundled" not in module}
    version = re.search(r"qt-([0-9.]+)", qt_prefix)
    toolchain = {archive for archive, _ in members - qt_members} | objects
    toolchain = {path for path in toolchain if "/x86_64-w64-mingw32/" in path}
    parts = [
        "Third-party software in tervane.exe\n\n",
        "tervane.exe is Tervane, free software under the GNU General Public License version 3 or later\n",
        "(LICENSE.txt). It is linked statically with the software below, each under its own licence.\n",
        "The source of Tervane, which lets you relink it with a changed Qt, is at\n",
        "https://github.com/tervane/tervane.\n\n",
    ]
    parts += qt_section(attribution, version.group(1) if version else "", linked_files, modules)
    parts += toolchain_section(toolchain | set(embedded))
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(parts))


if __name__ == "__main__":
    main(*sys.argv[1:])
