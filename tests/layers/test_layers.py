# SPDX-License-Identifier: LGPL-2.1-or-later
"""The layer check: the tree as it stands passes, and each kind of upward
include fails it, in a small tree of its own and in a copy of the real one."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import check_layers  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(os.path.dirname(__file__), "check_layers.py")


class Layers(unittest.TestCase):
    def test_the_tree_includes_nothing_above_its_layer(self):
        self.assertEqual(check_layers.violations(check_layers.read_tree(ROOT)), [])

    def test_each_upward_include_is_found(self):
        cases = [
            ("src/description/Parser.cpp", "kit/model/Control.h"),
            ("src/frame/CaptionBar.cpp", "kit/look/ClassicLook.h"),
            ("src/kit/workarounds/DeepVisual.cpp", "kit/model/TForm.h"),
            ("src/kit/look/ClassicLook.cpp", "kit/model/Control.h"),
            ("src/kit/model/TForm.cpp", "windows/Unit1.h"),
            ("src/kit/model/Control.cpp", "probe/ProbeForm.h"),
            ("src/kit/input/KeyRouter.cpp", "kit/app/Application.h"),
            ("src/kit/kinds/TButton.cpp", "kit/app/Application.h"),
            ("src/kit/kinds/TStringGrid.cpp", "kit/accessibility/GridAccessible.h"),
            ("src/kit/accessibility/GridAccessible.cpp", "kit/app/Application.h"),
            ("src/windows/Unit1.cpp", "probe/ProbeForm.h"),
            ("src/probe/ProbeForm.cpp", "windows/Unit1.h"),
            ("tools/form.cpp", "kit/model/Control.h"),
            ("tools/xshot.cpp", "description/Parser.h"),
            ("tools/show.cpp", "windows/WindowSet.h"),
            ("tools/preview/Preview.cpp", "windows/Unit1.h"),
            ("tools/form.cpp", "preview/Preview.h"),
            ("src/probe/ProbeForm.cpp", "preview/Preview.h"),
            ("fuzz/build_fuzzer.cpp", "support/Helpers.h"),
        ]
        for path, included in cases:
            with self.subTest(path=path, included=included):
                found = check_layers.violations({path: f'#include "{included}"\n'})
                self.assertEqual(len(found), 1, found)
                self.assertIn(included, found[0])

    def test_what_a_layer_may_include_passes(self):
        cases = [
            ("src/kit/kinds/TButton.cpp", "kit/model/TForm.h"),
            ("src/kit/model/TForm.cpp", "kit/app/Application.h"),
            ("src/kit/accessibility/GridAccessible.cpp", "kit/kinds/TStringGrid.h"),
            ("src/kit/look/ClassicLook.cpp", "kit/workarounds/ExtensionArrowIcon.h"),
            ("src/windows/Unit1.h", "kit/kinds/TMainMenu.h"),
            ("src/main.cpp", "windows/WindowSet.h"),
            ("tests/kit/KindsTest.cpp", "probe/ProbeForm.h"),
            ("tools/show.cpp", "preview/Preview.h"),
            ("tools/preview/Preview.cpp", "probe/ProbeForm.h"),
            ("tests/tools/PreviewTest.cpp", "preview/Preview.h"),
        ]
        for path, included in cases:
            with self.subTest(path=path, included=included):
                self.assertEqual(check_layers.violations({path: f'#include "{included}"\n'}), [])

    def test_the_command_fails_on_an_upward_include_in_a_copy_of_the_tree(self):
        with tempfile.TemporaryDirectory() as copy:
            for top in ("src", "tools", "bench", "fuzz", "tests"):
                shutil.copytree(os.path.join(ROOT, top), os.path.join(copy, top))
            clean = subprocess.run([sys.executable, CHECK, copy], capture_output=True, text=True)
            self.assertEqual(clean.returncode, 0, clean.stdout)
            with open(os.path.join(copy, "src/kit/kinds/TCheckBox.cpp"), "a", encoding="utf-8") as f:
                f.write('#include "kit/app/Application.h"\n')
            upward = subprocess.run([sys.executable, CHECK, copy], capture_output=True, text=True)
            self.assertEqual(upward.returncode, 1)
            self.assertIn("src/kit/kinds/TCheckBox.cpp: includes kit/app/Application.h", upward.stdout)


if __name__ == "__main__":
    unittest.main()
