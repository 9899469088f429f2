# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which of Qt's attribution entries the notices list, from a link map and a small Qt tree of fixtures."""
import gzip
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging"))
import third_party_notices  # noqa: E402

# Folder, attribution entry, and the licence file's text.
ENTRIES = [
    ("src/3rdparty/libfoo", {"Id": "libfoo", "Name": "Foo", "Version": "1.2", "LicenseFile": "LICENSE",
                             "License": "Foo License", "LicenseId": "Foo", "Copyright": "(C) Foo people"}, "FOO TEXT"),
    ("src/3rdparty/libbar", {"Id": "libbar", "Name": "Bar", "LicenseFile": "LICENSE"}, "BAR TEXT"),
    ("src/3rdparty/sha1", {"Id": "sha1", "Name": "SHA-1", "LicenseFile": "LICENSE"}, "SHA1 TEXT"),
    ("src/corelib/tools", {"Id": "siphash", "Name": "SipHash", "LicenseFile": "LICENSE.siphash"}, "SIPHASH TEXT"),
    ("src/corelib/kernel", {"Id": "qeventdispatcher_cf", "Name": "CF dispatcher",
                            "LicenseFile": "QEVENTDISPATCHER_CF_LICENSE.txt"}, "CF TEXT"),
    ("src/gui/opengl", {"Id": "opengl-headers", "Name": "OpenGL headers", "LicenseFile": "KHRONOS.txt"}, "GL TEXT"),
    ("src/gui/text", {"Id": "unicode-cldr", "Name": "CLDR", "Files": "qlocale_data_p.h",
                      "LicenseFile": "UNICODE_LICENSE.txt"}, "CLDR TEXT"),
    # Qt 6.8 gives an entry's files and copyright lines as lists.
    ("src/corelib/text", {"Id": "unicode-tables", "Name": "Unicode tables",
                          "Files": ["qunicodetables_p.h", "qunicodetables.cpp"], "LicenseFile": "TABLES.txt",
                          "Copyright": ["(C) Table makers", "(C) Other table makers"]}, "TABLES TEXT"),
]
FILES = [
    "src/3rdparty/libfoo/foo.c", "src/3rdparty/libbar/bar.c", "src/3rdparty/sha1/sha1.cpp",
    "src/corelib/tools/qhash.cpp", "src/corelib/tools/qcryptographichash.cpp", "src/corelib/tools/LICENSE.siphash",
    "src/corelib/kernel/qobject.cpp", "src/corelib/kernel/qeventdispatcher_cf.mm",
    "src/gui/opengl/qopengl.cpp", "src/gui/text/qlocale_data_p.h", "src/gui/text/qlocale.cpp",
    "src/corelib/text/qunicodetables.cpp", "src/corelib/text/qunicodetables_p.h", "src/corelib/text/qstring.cpp",
]
# What each object was compiled from: sha1.cpp is included, never compiled on its own; the CLDR table is a
# header that qlocale.cpp includes.
OBJECTS = {
    "foo.c.obj": ["src/3rdparty/libfoo/foo.c"],
    "bar.c.obj": ["src/3rdparty/libbar/bar.c"],
    "qhash.cpp.obj": ["src/corelib/tools/qhash.cpp"],
    "qcryptographichash.cpp.obj": ["src/corelib/tools/qcryptographichash.cpp", "src/3rdparty/sha1/sha1.cpp"],
    "qobject.cpp.obj": ["src/corelib/kernel/qobject.cpp"],
    "qlocale.cpp.obj": ["src/gui/text/qlocale.cpp", "src/gui/text/qlocale_data_p.h"],
    "qunicodetables.cpp.obj": ["src/corelib/text/qunicodetables.cpp", "src/corelib/text/qunicodetables_p.h"],
    "qstring.cpp.obj": ["src/corelib/text/qstring.cpp"],
}


class NoticesTest(unittest.TestCase):
    def notices(self, linked, embedded=()):
        with tempfile.TemporaryDirectory() as root:
            prefix = os.path.join(root, "qt-6.4.2-mingw")
            attribution = os.path.join(prefix, "share", "qt-attribution")
            os.makedirs(os.path.join(attribution, "LICENSES"))
            with open(os.path.join(attribution, "LICENSES", "LGPL-3.0-only.txt"), "w") as f:
                f.write("GNU LESSER GENERAL PUBLIC LICENSE\n")
            for folder, entry, text in ENTRIES:
                os.makedirs(os.path.join(attribution, folder), exist_ok=True)
                with open(os.path.join(attribution, folder, "qt_attribution.json"), "w") as f:
                    json.dump(entry, f)
                with open(os.path.join(attribution, folder, entry["LicenseFile"]), "w") as f:
                    f.write(text)
            with open(os.path.join(attribution, "files.txt"), "w") as f:
                f.write("\n".join(FILES) + "\n")
            with gzip.open(os.path.join(attribution, "objects.tsv.gz"), "wt") as f:
                f.writelines(f"{obj}\t{path}\n" for obj, paths in OBJECTS.items() for path in paths)
            link_map = os.path.join(root, "tervane.map")
            with open(link_map, "w") as f:
                f.writelines(f"  {prefix}/lib/libQt6{archive}.a({member})\n" for archive, member in linked)
            output = os.path.join(root, "notices.txt")
            third_party_notices.main(link_map, prefix, output, *embedded)
            return third_party_notices.read(output)

    def test_lists_exactly_the_entries_whose_code_was_linked(self):
        cases = [
            ("a bundled library", [("BundledFoo", "foo.c.obj")], {"FOO TEXT"}),
            ("code included by a linked object", [("Core", "qcryptographichash.cpp.obj")], {"SHA1 TEXT", "SIPHASH TEXT"}),
            ("an entry without files, in a linked folder", [("Core", "qhash.cpp.obj")], {"SIPHASH TEXT"}),
            ("another platform's file in a linked folder", [("Core", "qobject.cpp.obj")], set()),
            ("a header named by the entry", [("Gui", "qlocale.cpp.obj")], {"CLDR TEXT"}),
            ("files named in a list", [("Core", "qunicodetables.cpp.obj")], {"TABLES TEXT"}),
            ("a file beside those named in a list", [("Core", "qstring.cpp.obj")], set()),
        ]
        every = {text for _, _, text in ENTRIES}
        for name, linked, expected in cases:
            with self.subTest(name):
                notices = self.notices(linked)
                self.assertEqual({text for text in every if text in notices}, expected)
                self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", notices)

    def test_headings_name_qt_libraries_and_each_entry(self):
        notices = self.notices([("BundledFoo", "foo.c.obj"), ("Core", "qhash.cpp.obj")])
        self.assertIn("\nQt 6.4.2 (Qt6Core)\n", notices)
        self.assertIn("Foo 1.2 (in Qt; libfoo)\nLicense: Foo License (Foo)\n(C) Foo people\n", notices)

    def test_copyright_given_as_lines(self):
        notices = self.notices([("Core", "qunicodetables.cpp.obj")])
        self.assertIn("License:  ()\n(C) Table makers\n(C) Other table makers\n", notices)

    def test_an_embedded_file_brings_its_packages_copyright(self):
        catalogue = "/usr/share/qt6/translations/qtbase_de.qm"
        copyright = third_party_notices.read("/usr/share/doc/qt6-translations-l10n/copyright")
        notices = self.notices([("Core", "qhash.cpp.obj")], [catalogue])
        self.assertIn("qt6-translations-l10n ", notices)
        self.assertIn("qtbase_de.qm", notices)
        self.assertIn(copyright, notices)
        self.assertNotIn(copyright, self.notices([("Core", "qhash.cpp.obj")]))


if __name__ == "__main__":
    unittest.main()
