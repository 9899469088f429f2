#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a catalogue that lupdate made from the source with a pseudo-language: every text between
"\u27e6" and "\u27e7", its letters accented, its placeholders kept, so that a window test can tell a text
that came from a catalogue from one left as the code wrote it.

Usage: pseudo.py TEMPLATE.ts OUTPUT.ts"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "AaCcEeIiNnOoSsUuYyZz",
    "\u00c5\u00e5\u00c7\u00e7\u00c9\u00e9\u00cf\u00ef\u00d1\u00f1\u00d6\u00f6\u0160\u0161\u00dc\u00fc\u00dd\u00fd\u017d\u017e",
)


def pseudo(text):
    pieces = re.split(r"(%\d)", text)
    return "\u27e6" + "".join(p if re.fullmatch(r"%\d", p) else p.translate(ACCENTED) for p in pieces) + "\u27e7"


def main():
    template, output = sys.argv[1:3]
    tree = ET.parse(template)
    tree.getroot().set("language", "en_XA")
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.findtext("source"))
        translation.attrib.pop("type", None)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    sys.exit(main())
