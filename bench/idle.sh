#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# The idle program on a virtual display: processor time and wake-ups
# (context switches) over 10 seconds while nothing happens. To reach: none.
# Usage: bench/idle.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
# Again, on a virtual display of its own.
[ -n "${QUELT_IDLE_DISPLAY:-}" ] || exec env QUELT_IDLE_DISPLAY=1 python3 tests/e2e/harness.py -- "$0" "$build"
source scripts/lib/wait-for-window.sh
"$build/src/quelt" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
wait_for_window 'quelt! 1.00' >/dev/null
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/status"; }
t0=$(ticks); s0=$(switches)
sleep 10
t1=$(ticks); s1=$(switches)
echo "idle for 10 s: $((t1 - t0)) clock ticks of processor time, $((s1 - s0)) wake-ups"
