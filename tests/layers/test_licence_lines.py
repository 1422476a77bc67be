# SPDX-License-Identifier: LGPL-2.1-or-later
"""Every source file says its licence in its first lines, as the package's
copyright file declares it; the window descriptions, whose syntax has no
comments, are covered by the copyright file alone."""

import os
import subprocess
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LINE = "SPDX-License-Identifier: LGPL-2.1-or-later"


def sources(root):
    listed = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True, check=True)
    for path in listed.stdout.split():
        name = os.path.basename(path)
        if path.endswith((".h", ".cpp", ".py", ".sh", ".cmake")) or name == "CMakeLists.txt" \
                or path.startswith("scripts/") or path == ".ci/run":
            if os.path.isfile(os.path.join(root, path)) and not os.path.islink(os.path.join(root, path)):
                yield path


def unlicensed(root):
    out = []
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            head = [f.readline() for _ in range(3)]
        if not any(LINE in line for line in head):
            out.append(path)
    return out


class LicenceLines(unittest.TestCase):
    def test_every_source_file_names_its_licence(self):
        if not os.path.isdir(os.path.join(ROOT, ".git")) and not os.path.isfile(os.path.join(ROOT, ".git")):
            self.skipTest("not a git checkout")
        self.assertEqual(unlicensed(ROOT), [])

    def test_a_file_without_the_line_is_found(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tree:
            subprocess.run(["git", "init", "-q", tree], check=True)
            for name, text in (("a.cpp", f"// {LINE}\nint a;\n"), ("b.py", "#!/usr/bin/env python3\nx = 1\n"),
                               ("CMakeLists.txt", f"# {LINE}\n")):
                with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                    f.write(text)
            subprocess.run(["git", "add", "."], cwd=tree, check=True)
            self.assertEqual(unlicensed(tree), ["b.py"])


if __name__ == "__main__":
    unittest.main()
