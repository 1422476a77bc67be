#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Start-up to the main window's first frame and a clean exit, for quelt and
# for a bare Qt window with a menu bar, in one run: instructions counted by
# callgrind, and the peak memory of each (VmHWM at the end of a plain run).
# Usage: [FONTS=lean|rich] bench/startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target quelt_startup_probe bare_qt_probe >/dev/null
# FONTS=lean or FONTS=rich measures on that font set (bench/font_set.sh).
if [ -n "${FONTS:-}" ]; then
  FONTCONFIG_FILE=$(bench/font_set.sh "$FONTS" "$build")
  export FONTCONFIG_FILE
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
instructions() { # name binary
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.cg" "$2" >/dev/null 2>"$out/$1.log"
  awk '/^summary:/ {print $2; exit}' "$out/$1.cg"
}
peak() { # binary: KiB
  "$1" 2>&1 >/dev/null | awk '/^peak memory:/ {print $3}'
}
qi=$(instructions quelt "$build/bench/quelt_startup_probe")
bi=$(instructions bare "$build/bench/bare_qt_probe")
qm=$(peak "$build/bench/quelt_startup_probe")
bm=$(peak "$build/bench/bare_qt_probe")
echo "instructions to the first frame and exit: quelt $qi, bare Qt $bi"
awk -v a="$qi" -v b="$bi" 'BEGIN {printf "  ratio %.3f (to reach: at most 1.08)\n", a / b}'
echo "peak memory: quelt $qm KiB, bare Qt $bm KiB"
awk -v a="$qm" -v b="$bm" 'BEGIN {printf "  quelt uses %.2f MiB more, ratio %.3f (to reach: at most 3 MiB more)\n", (a - b) / 1024, a / b}'
