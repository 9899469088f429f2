#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the desktop entry, the AppStream metainfo or the Windows installer's strings in every language of
the program's catalogues: each text of the English file that the catalogues translate (context
DesktopEntry) is followed by its translations. Fails when a catalogue lacks one of them.

Usage: localize.py ENGLISH OUTPUT CATALOGUE.ts ..."""
import locale
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, unescape

def normal(text):
    return " ".join((text or "").split())


def catalogue(path):
    """The catalogue's language and its DesktopEntry translations, by normalised English text."""
    root = ET.parse(path).getroot()
    texts = {}
    for context in root.iter("context"):
        if context.findtext("name") == "DesktopEntry":
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") is None and (translation.text or "").strip():
                    texts[normal(message.findtext("source"))] = translation.text
    return root.get("language"), texts


def translated(text, language, texts, where):
    if normal(text) not in texts:
        sys.exit(f"localize: the {language} catalogue has no translation of {where}: {normal(text)}")
    return texts[normal(text)]


def each_line_followed(english, catalogues, pattern, write):
    """The English lines, each that matches PATTERN (the key, then the text) followed by WRITE(key,
    language, translation) for each catalogue."""
    lines = []
    for line in english.splitlines():
        lines.append(line)
        match = re.fullmatch(pattern, line)
        if match:
            lines += [write(match[1], language, translated(match[2], language, texts, match[1]))
                      for language, texts in catalogues]
    return "\n".join(lines) + "\n"


def desktop_entry(english, catalogues):
    return each_line_followed(english, catalogues, r"(GenericName|Comment|Keywords)=(.*)",
                              lambda key, language, words: f"{key}[{language}]={words}")


def metainfo(english, catalogues):
    """Each summary, paragraph and caption followed by its translations, indented alike."""
    out = english
    for element in ("summary", "p", "caption"):
        pattern = re.compile(rf"^( *)<{element}>(.*?)</{element}>\n", re.MULTILINE | re.DOTALL)

        def add(match, element=element):
            indent, text = match[1], unescape(match[2])
            copies = [match[0]]
            for language, texts in catalogues:
                words = escape(translated(text, language, texts, element))
                copies.append(f'{indent}<{element} xml:lang="{language}">{words}</{element}>\n')
            return "".join(copies)

        out = pattern.sub(add, out)
    return out


def windows_language(language):
    """Windows' number for a catalogue's language: the locale itself (pt_BR), else the language's first."""
    numbers = sorted(number for number, name in locale.windows_locale.items()
                     if name == language or name.startswith(language + "_"))
    if not numbers:
        sys.exit(f"localize: Windows has no language {language}")
    return numbers[0]


def installer_strings(english, catalogues):
    """Each English LangString followed by the same string in each catalogue's language."""
    def write(key, language, words):
        words = words.replace("$", "$$").replace('"', '$\\"')
        return f'LangString {key} {windows_language(language)} "{words}"'
    return each_line_followed(english, catalogues, r'LangString (\w+) 1033 "(.*)"', write)


WRITERS = {".xml": metainfo, ".desktop": desktop_entry, ".nsh": installer_strings}


def main():
    english_path, output, *paths = sys.argv[1:]
    catalogues = sorted(catalogue(path) for path in paths)
    with open(english_path, encoding="utf-8") as file:
        english = file.read()
    writer = next(write for end, write in WRITERS.items() if english_path.removesuffix(".in").endswith(end))
    localized = writer(english, catalogues)
    with open(output, "w", encoding="utf-8") as file:
        file.write(localized)


if __name__ == "__main__":
    main()
