#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a catalogue, brought up to date with the source by lupdate, leaves a text untranslated,
drops or adds a placeholder (%1, %2 ...) that the text has, or gives a mnemonic (&) to a text that has none
or none to one that has: a mnemonic the design lacks could clash with another in its menu.

Usage: complete.py UPDATED.ts COMMITTED.ts (the second names the file to mend in the message)."""
import re
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(re.findall(r"%\d", text or ""))


def mnemonics(text):
    return len(re.findall(r"&(?!&)", (text or "").replace("&&", "")))


def faults(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                    or not (translation.text or "").strip():
                yield f'no translation of "{source}" ({name})'
            elif placeholders(translation.text) != placeholders(source):
                yield f'"{translation.text}" does not carry the placeholders of "{source}" ({name})'
            elif mnemonics(translation.text) != mnemonics(source):
                yield f'"{translation.text}" does not have the mnemonics of "{source}" ({name})'


def main():
    updated, committed = sys.argv[1:3]
    found = list(faults(updated))
    for fault in found:
        print(f"{committed}: {fault}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
