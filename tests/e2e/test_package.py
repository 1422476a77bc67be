"""The Debian package: built from this build folder, unpacked into an empty
root, its files checked one by one, and the unpacked program started on a
virtual display.

Besides the harness's variables it reads:
  QUELT_CPACK      the cpack command
  QUELT_BUILD_DIR  the build folder (its CPackConfig.cmake)
"""

import configparser
import os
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

# Everything the package may hold: no headers, libraries or test programs.
EXPECTED_FILES = sorted([EXECUTABLE, DESKTOP_ENTRY, METAINFO, FRAME_PLUGIN, "usr/share/doc/quelt/copyright"]
                        + [ICON.format(size) for size in ICON_SIZES])

PACKAGE_TOOLS = ("dpkg-deb", "readelf")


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

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "quelt")
        self.assertTrue(self.field("Maintainer"), "no maintainer")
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
