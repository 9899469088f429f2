#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the metainfo written in the catalogues' languages."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "localize.py")

DESKTOP = "[Desktop Entry]\nName=Tervane\nGenericName=Calculator\nComment=Humidity & more\nExec=tervane\n"
METAINFO = """<component>
  <name>Tervane</name>
  <summary>Humidity & more</summary>
  <description>
    <p>
      A long
      paragraph.
    </p>
  </description>
</component>
"""


def catalogue(language, texts):
    messages = "".join(
        f"<message><source>{source}</source><translation>{target}</translation></message>"
        for source, target in texts.items())
    return (f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">'
            f"<context><name>Form1</name><message><source>Calculator</source><translation>X</translation></message>"
            f"</context><context><name>DesktopEntry</name>{messages}</context></TS>")


GERMAN = {"Calculator": "Rechner", "Humidity &amp; more": "Feuchte &amp; mehr", "A long paragraph.": "Ein Absatz."}
FRENCH = {"Calculator": "Calculatrice", "Humidity &amp; more": "Humidité et plus", "A long paragraph.": "Un paragraphe."}


class LocalizeTest(unittest.TestCase):
    def localize(self, name, english, catalogues):
        with tempfile.TemporaryDirectory() as root:
            source, output = os.path.join(root, name), os.path.join(root, "out")
            with open(source, "w", encoding="utf-8") as f:
                f.write(english)
            paths = []
            for language, texts in catalogues:
                paths.append(os.path.join(root, f"tervane_{language}.ts"))
                with open(paths[-1], "w", encoding="utf-8") as f:
                    f.write(catalogue(language, texts))
            run = subprocess.run([sys.executable, SCRIPT, source, output, *paths], capture_output=True, text=True)
            written = open(output, encoding="utf-8").read() if run.returncode == 0 else None
            return run.returncode, written, run.stderr

    def test_each_translated_key_follows_the_english(self):
        _, written, _ = self.localize("a.desktop", DESKTOP, [("fr", FRENCH), ("de", GERMAN)])
        self.assertEqual(written, "[Desktop Entry]\nName=Tervane\nGenericName=Calculator\nGenericName[de]=Rechner\n"
                         "GenericName[fr]=Calculatrice\nComment=Humidity & more\nComment[de]=Feuchte & mehr\n"
                         "Comment[fr]=Humidité et plus\nExec=tervane\n")

    def test_each_translated_element_follows_the_english_escaped(self):
        _, written, _ = self.localize("a.metainfo.xml", METAINFO.replace(" & ", " &amp; "), [("de", GERMAN)])
        self.assertIn('  <summary>Humidity &amp; more</summary>\n  <summary xml:lang="de">Feuchte &amp; mehr</summary>\n',
                      written)
        self.assertIn('    </p>\n    <p xml:lang="de">Ein Absatz.</p>\n  </description>', written)
        self.assertNotIn('<name xml:lang', written)

    def test_each_installer_string_follows_in_windows_languages_escaped(self):
        english = '; a comment\nLangString Refusal 1033 "Humidity & more"\n'
        texts = {"Humidity &amp; more": 'Humidité "et" $plus'}
        _, written, _ = self.localize("a.nsh.in", english, [("fr", texts), ("pt_BR", texts)])
        self.assertEqual(written, english + 'LangString Refusal 1036 "Humidité $\\"et$\\" $$plus"\n'
                         'LangString Refusal 1046 "Humidité $\\"et$\\" $$plus"\n')

    def test_a_missing_translation_fails_and_says_which(self):
        partial = {k: v for k, v in GERMAN.items() if k != "Calculator"}
        status, _, error = self.localize("a.desktop", DESKTOP, [("de", partial)])
        self.assertEqual(status, 1)
        self.assertIn("de catalogue has no translation of GenericName: Calculator", error)


if __name__ == "__main__":
    unittest.main()
