#!/usr/bin/env bash
# Start-up to the main window's first frame, in instructions (callgrind),
# against a bare Qt window with a menu bar; and the peak memory of both.
# Usage: bench/startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target quelt_startup_probe bare_qt_probe >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
measure() { # name binary
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.cg" "$2" >/dev/null 2>"$out/$1.log"
  grep -E '^summary:|^totals:' "$out/$1.cg" | head -n1 | awk '{print $2}'
}
peak() { /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n1; }
quelt=$(measure quelt "$build/bench/quelt_startup_probe")
bare=$(measure bare "$build/bench/bare_qt_probe")
echo "instructions to the first frame: quelt $quelt, bare Qt $bare, ratio $(awk -v a="$quelt" -v b="$bare" 'BEGIN{printf "%.3f", a/b}') (to reach: at most 1.15)"
if [ -x /usr/bin/time ]; then
  qm=$(peak "$build/bench/quelt_startup_probe"); bm=$(peak "$build/bench/bare_qt_probe")
  echo "peak memory: quelt ${qm} KiB, bare Qt ${bm} KiB, difference $((qm - bm)) KiB (to reach: at most 4096)"
fi
