# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a copy of a font under another family name: usage font_named.py SOURCE TARGET FAMILY.

Qt 6.8 and later find fonts through DirectWrite, which knows a family only by the name in its file, not by
Wine's replacement table; the test prefix gives Windows' Arial this way the shapes and widths of a
metric-compatible free font. The copy stays in the prefix and is never shipped."""
import sys

from fontTools.ttLib import TTFont

source, target, family = sys.argv[1:4]
font = TTFont(source)
names = font["name"]
style = names.getDebugName(2)
full_name = family if style == "Regular" else f"{family} {style}"
renamed = {1: family, 16: family, 4: full_name, 6: f"{family}-{style}".replace(" ", "")}
for record in list(names.names):
    if record.nameID in renamed:
        names.setName(renamed[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
font.save(target)
