#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Fails when a source file includes one of a layer above its own.

The layers, lowest first: the description model (description/, no Qt), the
form kit (kit/), the program's windows (windows/), the program (main.cpp).
Beside them: frame/ stands alone (Qt Gui only), probe/ builds any
description with the kit, and tools/, bench/, fuzz/ and tests/ stand on top;
of the tools, the preview (tools/preview/, tools/show.cpp) builds on the probe
and the kit, never the windows, and the description tool on the model alone.
Inside the kit the workarounds include only themselves and the look only the
workarounds; the kinds, input and accessibility never include the window's
owner (kit/app/), and the kinds never the accessibility units that read them.

Usage: check_layers.py [ROOT]   (ROOT: the project's folder)
"""

import os
import re
import sys

KIT = ("kit/", "description/", "frame/")

# The place of a file (the longest prefix that matches its path) and the
# project folders it may include from; a file may always include from its own folder.
PLACES = {
    "src/description/": ("description/",),
    "src/frame/": ("frame/",),
    "src/kit/workarounds/": ("kit/workarounds/",),
    "src/kit/look/": ("kit/look/", "kit/workarounds/", "description/"),
    "src/kit/app/": KIT,
    "src/kit/model/": KIT,
    "src/kit/windowing/": KIT,
    "src/kit/input/": KIT,
    "src/kit/accessibility/": KIT,
    "src/kit/kinds/": KIT,
    "src/windows/": ("windows/",) + KIT,
    "src/probe/": ("probe/",) + KIT,
    "src/main.cpp": ("windows/",) + KIT,
    "tools/form.cpp": ("description/",),
    "tools/DescriptionMessage.h": ("description/",),
    "tools/preview/": ("preview/", "probe/") + KIT,
    "tools/show.cpp": ("preview/", "probe/") + KIT,
    "tools/": (),
    "bench/": ("bench/", "probe/", "windows/") + KIT,
    "fuzz/": ("fuzz/", "probe/") + KIT,
    "tests/": ("support/", "probe/", "preview/", "windows/") + KIT,
}

# What no file of a place may include, even where its folder is allowed.
FORBIDDEN = {
    "src/kit/input/": ("kit/app/",),
    "src/kit/accessibility/": ("kit/app/",),
    "src/kit/kinds/": ("kit/app/", "kit/accessibility/"),
}

PROJECT_ROOTS = ("description/", "frame/", "kit/", "windows/", "probe/", "preview/", "support/", "bench/", "fuzz/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def place_of(path):
    best = None
    for prefix in PLACES:
        if path == prefix or (prefix.endswith("/") and path.startswith(prefix)):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def violations(files):
    """files: {path relative to the root: text}. Returns 'path: includes X' lines."""
    out = []
    for path, text in sorted(files.items()):
        place = place_of(path)
        if place is None:
            continue
        allowed = PLACES[place]
        forbidden = FORBIDDEN.get(place, ())
        folder = path.rsplit("/", 1)[0] + "/" if "/" in path else ""
        for included in INCLUDE.findall(text):
            if not included.startswith(PROJECT_ROOTS):
                continue  # beside the file, or not the project's
            if (folder + included) in files or os.path.dirname(included) + "/" == folder.split("/", 1)[-1]:
                continue
            if included.startswith(forbidden) or not included.startswith(allowed):
                out.append(f"{path}: includes {included}, above its layer ({place})")
    return out


def read_tree(root):
    files = {}
    for top in ("src", "tools", "bench", "fuzz", "tests"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCES):
                    full = os.path.join(folder, name)
                    with open(full, encoding="utf-8", errors="replace") as f:
                        files[os.path.relpath(full, root)] = f.read()
    return files


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = violations(read_tree(root))
    for line in found:
        print(line)
    print(f"layers: {len(found)} includes above their layer")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
