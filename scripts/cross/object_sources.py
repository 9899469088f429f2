# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which source files, included ones too, each object of Qt's build was compiled from.

Reads `ninja -t deps` on stdin; writes one line per pair: an object file's name, a tab, and a file of Qt's
source tree, sorted. Usage: object_sources.py SOURCE_DIR BUILD_DIR
"""
import os
import sys


def object_sources(lines, source_dir, build_dir):
    source = os.path.realpath(source_dir) + "/"
    pairs = set()
    for line in lines:
        if line[:1] not in (" ", "\n"):
            obj = os.path.basename(line.split(":")[0])
        elif line.strip():
            path = os.path.realpath(os.path.join(build_dir, line.strip()))
            if path.startswith(source):
                pairs.add(obj + "\t" + path[len(source):])
    return sorted(pairs)


if __name__ == "__main__":
    sys.stdout.write("".join(p + "\n" for p in object_sources(sys.stdin, sys.argv[1], sys.argv[2])))
