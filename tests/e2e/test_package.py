# SPDX-License-Identifier: LGPL-2.1-or-later
"""The Debian package: built from this build folder, unpacked into an empty
root, its files checked one by one, and the unpacked program started on a
virtual display.

Besides the harness's variables it reads:
  QUELT_CPACK      the cpack command
  QUELT_BUILD_DIR  the build folder (its CPackConfig.cmake)
  QUELT_EMBEDDED_FONTS  the font files the program embeds, as NAME=PATH,...
"""

import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from harness import MAIN_TITLE, STARTUP_TIMEOUT, DisplayTestCase, Program, required_path

ICON_SIZES = (16, 32, 48, 64, 128, 256)
DESKTOP_ENTRY = "usr/share/applications/quelt.desktop"
METAINFO = "usr/share/metainfo/io.github.quelt.metainfo.xml"
EXECUTABLE = "usr/bin/quelt"
ICON = "usr/share/icons/hicolor/{0}x{0}/apps/quelt.png"

# The classic frame drawn on Wayland, a plugin of Qt's Wayland client the program alone loads.
FRAME_PLUGIN = "usr/lib/quelt/plugins/wayland-decoration-client/libquelt-classic-frame.so"
COPYRIGHT = "usr/share/doc/quelt/copyright"
CHANGELOG = "usr/share/doc/quelt/changelog.gz"
MANUAL_PAGE = "usr/share/man/man1/quelt.1.gz"

# Everything the package may hold: no headers, libraries or test programs.
EXPECTED_FILES = sorted([EXECUTABLE, DESKTOP_ENTRY, METAINFO, FRAME_PLUGIN, COPYRIGHT, CHANGELOG, MANUAL_PAGE]
                        + [ICON.format(size) for size in ICON_SIZES])

PACKAGE_TOOLS = ("dpkg-deb", "readelf", "lintian")


def font_copyrights(path):
    """The "YEAR HOLDER" notices of a TrueType font's copyright name records."""
    with open(path, "rb") as f:
        data = f.read()
    tables = struct.unpack(">H", data[4:6])[0]
    for i in range(tables):
        tag, _checksum, offset, _length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"name":
            break
    else:
        return set()
    _format, count, strings = struct.unpack(">HHH", data[offset:offset + 6])
    notices = set()
    for j in range(count):
        platform, _encoding, language, name_id, length, start = struct.unpack(
            ">HHHHHH", data[offset + 6 + 12 * j:offset + 18 + 12 * j])
        if name_id == 0 and platform == 3 and language == 0x409:
            text = data[offset + strings + start:offset + strings + start + length].decode("utf-16-be")
            notices.update("%s %s" % (year, holder.strip()) for year, holder
                           in re.findall(r"\(c\)\s*(\d{4}(?:-\d{4})?)\s+([^.\n]+)", text, re.IGNORECASE))
    return notices


def copyright_stanzas(text):
    """The paragraphs of a machine-readable copyright file, as dicts of fields
    (continuation lines joined to their field's value)."""
    stanzas = []
    for paragraph in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in paragraph.splitlines():
            if line.startswith((" ", "\t")) and name:
                fields[name] += "\n" + line.strip()
            else:
                name, _sep, value = line.partition(":")
                fields[name] = value.strip()
        stanzas.append(fields)
    return stanzas


def names(path, pattern):
    """Whether a manual page's `pattern` names `path`: "*" stands for one
    name, and a folder for everything in it."""
    expression = re.escape(pattern).replace(r"\*", "[^/]+") + (".*" if pattern.endswith("/") else "")
    return re.fullmatch(expression, path) is not None


def manual_page_files(source):
    """The paths the FILES section of a manual page's source names."""
    section = source.split(".SH FILES", 1)[1].split("\n.SH", 1)[0]
    return [line[3:].replace("\\-", "-").replace("\\:", "").strip()
            for line in section.splitlines() if line.startswith(".I ")]


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


class PackageTest(DisplayTestCase):
    """One package per class: building it is the costly step."""

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in PACKAGE_TOOLS if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("not installed: %s: package tests skipped" % ", ".join(missing))
        super().setUpClass()
        cls.workdir = tempfile.mkdtemp(prefix="quelt-package-")
        cls.addClassCleanup(shutil.rmtree, cls.workdir, True)
        result = subprocess.run(
            [required_path("QUELT_CPACK"), "-G", "DEB", "-B", cls.workdir,
             "--config", os.path.join(required_path("QUELT_BUILD_DIR"), "CPackConfig.cmake")],
            stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            raise AssertionError("cpack failed (%d):\n%s%s" % (result.returncode, result.stdout, result.stderr))
        packages = [name for name in os.listdir(cls.workdir) if name.endswith(".deb")]
        if len(packages) != 1:
            raise AssertionError("cpack made %r, not one .deb\n%s" % (packages, result.stdout))
        cls.package = os.path.join(cls.workdir, packages[0])
        cls.root = os.path.join(cls.workdir, "root")
        subprocess.run(["dpkg-deb", "-x", cls.package, cls.root], check=True, timeout=60)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.package, name], capture_output=True, text=True,
                              check=True, timeout=60).stdout.strip()

    def test_holds_exactly_the_programs_files(self):
        listing = subprocess.run(["dpkg-deb", "-c", self.package], capture_output=True, text=True,
                                 check=True, timeout=60).stdout
        files = sorted(line.split(None, 5)[5].lstrip("./") for line in listing.splitlines()
                       if not line.startswith("d"))
        self.assertEqual(files, EXPECTED_FILES)
        for relative in files:
            self.assertTrue(os.path.isfile(self.path(relative)), "%s not unpacked" % relative)

    def test_lintian_finds_no_error_and_no_warning(self):
        result = subprocess.run(["lintian", "--no-cfg", "--fail-on", "error,warning", self.package],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=600)
        faults = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
        self.assertEqual(faults, [], result.stdout + result.stderr)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_manual_page_names_every_installed_file(self):
        with gzip.open(self.path(MANUAL_PAGE), "rt", encoding="utf-8") as f:
            named = ["/" + path.lstrip("/") for path in manual_page_files(f.read())]
        for relative in EXPECTED_FILES:
            with self.subTest(file=relative):
                self.assertTrue(any(names("/" + relative, n) for n in named), "/%s not in %r" % (relative, named))

    def test_copyright_names_each_embedded_fonts_own_notice(self):
        with open(self.path(COPYRIGHT), encoding="utf-8") as f:
            text = f.read()
        # A character lost on the way to ASCII shows as a lone question mark.
        self.assertEqual([line for line in text.splitlines() if re.search(r"(^|\s)\?(\s|$)", line)], [])
        stanzas = {s.get("Files"): s for s in copyright_stanzas(text) if "Files" in s}
        fonts = [item.split("=", 1) for item in required_path("QUELT_EMBEDDED_FONTS").split(",") if item]
        self.assertTrue(fonts, "no embedded fonts named")
        for name, path in fonts:
            with self.subTest(font=name):
                stanza = stanzas.get("embedded " + name)
                self.assertIsNotNone(stanza, "no stanza for %s in %r" % (name, list(stanzas)))
                notices = font_copyrights(path)
                self.assertTrue(notices, "%s has no copyright notice" % path)
                for notice in notices:
                    self.assertIn(notice, stanza["Copyright"])

    def test_changelog_is_of_this_version(self):
        with gzip.open(self.path(CHANGELOG), "rt", encoding="utf-8") as f:
            first = f.readline()
        self.assertEqual(first.split()[:2], ["quelt", "(%s)" % self.field("Version")])

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "quelt")
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[a-z]+>$")
        self.assertEqual(self.field("Section"), "otherosfs")
        self.assertTrue(self.field("Description"), "no description")
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                                      check=True).stdout.strip()
        self.assertEqual(self.field("Architecture"), architecture)
        depends = [d.split()[0] for d in self.field("Depends").split(",")]
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6"):
            self.assertIn(library, depends)

    def test_executable_runs_from_anywhere(self):
        executable = self.path(EXECUTABLE)
        self.assertTrue(os.access(executable, os.X_OK), "not executable")
        with open(executable, "rb") as f:
            self.assertEqual(f.read(4), b"\x7fELF")
        dynamic = subprocess.run(["readelf", "-d", executable], capture_output=True, text=True,
                                 check=True, timeout=60).stdout
        # A run path into the build folder would tie the program to this machine.
        self.assertNotIn("RPATH", dynamic)
        self.assertNotIn("RUNPATH", dynamic)

    def test_icons_in_every_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                self.assertEqual(png_size(self.path(ICON.format(size))), (size, size))

    def test_desktop_entry_names_the_installed_files(self):
        entry = read_desktop_entry(self.path(DESKTOP_ENTRY))
        self.assertEqual(entry["Type"], "Application")
        for key in ("Name", "Comment", "Categories"):
            self.assertTrue(entry.get(key), "no %s" % key)
        self.assertEqual(entry["Exec"].split()[0], os.path.basename(EXECUTABLE))
        self.assertEqual(entry["Icon"], os.path.splitext(os.path.basename(ICON))[0])
        self.assertEqual(entry["StartupWMClass"], "quelt")

    def test_metainfo_names_the_installed_files(self):
        component = ElementTree.parse(self.path(METAINFO)).getroot()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id") + ".metainfo.xml", os.path.basename(METAINFO))
        launchable = component.find("launchable")
        self.assertEqual(launchable.get("type"), "desktop-id")
        self.assertEqual(launchable.text, os.path.basename(DESKTOP_ENTRY))
        self.assertEqual(component.findtext("provides/binary"), os.path.basename(EXECUTABLE))

    def test_unpacked_program_starts_and_ends_on_a_close_request(self):
        d = self.display
        entry = read_desktop_entry(self.path(DESKTOP_ENTRY))
        program = Program(d, self.path(EXECUTABLE))
        self.addCleanup(program.stop)
        program.start()
        window = d.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)
        # An X11 desktop matches the window to its entry by the class.
        self.assertEqual(d.prop_strings(window, "WM_CLASS"), ["quelt", entry["StartupWMClass"]])
        self.assertIsNotNone(d.icon_size(window), "no window icon")
        d.screenshot("e2e-package-main-window.png", window)
        d.close_window(window)
        self.assert_exit_code(program, 0)


if __name__ == "__main__":
    unittest.main()
