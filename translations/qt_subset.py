#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the part of one of Qt's catalogues that the program can show: a field's context menu and the
names of the keys its shortcuts use. For the Windows build, which carries its catalogues inside.

Usage: qt_subset.py LCONVERT LRELEASE CATALOGUE.qm OUTPUT.qm"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The contexts shown, each with the texts kept (None: all).
SHOWN = {"QLineEdit": None, "QShortcut": {"Ctrl", "Shift", "Del"}}


def main():
    lconvert, lrelease, catalogue, output = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as work:
        whole, part = os.path.join(work, "whole.ts"), os.path.join(work, "part.ts")
        subprocess.run([lconvert, "-i", catalogue, "-o", whole], check=True)
        tree = ET.parse(whole)
        root = tree.getroot()
        for context in list(root.iter("context")):
            name = context.findtext("name")
            if name not in SHOWN:
                root.remove(context)
                continue
            for message in list(context.iter("message")):
                if SHOWN[name] is not None and message.findtext("source") not in SHOWN[name]:
                    context.remove(message)
        if not root.findall("context"):
            sys.exit(f"qt_subset: {catalogue} has none of {', '.join(sorted(SHOWN))}")
        tree.write(part, encoding="utf-8", xml_declaration=True)
        subprocess.run([lrelease, "-silent", part, "-qm", output], check=True)


if __name__ == "__main__":
    main()
