#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# quelt beside the peer a user would pick for classic form files: the Lazarus
# LCL, built from the same eight descriptions (unchanged) on its GTK 2 and
# Qt 5 widget sets, measured in one interleaved run on a virtual display with
# openbox: instructions from start to the main window and exit (callgrind),
# wall time from exec to the main window's first map, peak resident and
# anonymous memory once it is shown, and key to dialog mapped for the seven
# dialogs. Medians of 11 rounds (ROUNDS=N for another count).
# Needs Lazarus (Debian: fpc lazarus lcl-gtk2 lcl-qt5 libqt5pas-dev); without
# it the comparison is skipped.
# Usage: [FONTS=lean|rich] bench/peer.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for tool in lazbuild fpc; do
  if ! command -v "$tool" >/dev/null; then
    echo "bench/peer.sh: $tool is not installed: the comparison with the Lazarus LCL is skipped" \
      "(Debian: fpc lazarus lcl-gtk2 lcl-qt5 libqt5pas-dev)" >&2
    exit 0
  fi
done
cmake --build "$build" --target quelt quelt_startup_probe >/dev/null
# FONTS=lean or FONTS=rich measures on that font set (bench/font_set.sh).
if [ -n "${FONTS:-}" ]; then
  FONTCONFIG_FILE=$(bench/font_set.sh "$FONTS" "$build")
  export FONTCONFIG_FILE
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 bench/lcl_peer.py src/windows/descriptions "$out/peer"
programs=("quelt=$build/src/quelt;$build/bench/quelt_startup_probe")
for ws in gtk2 qt5; do
  # A configuration folder of its own, so the user's Lazarus settings are
  # neither read nor written.
  if (cd "$out/peer" && lazbuild -q --pcp="$out/config" --ws="$ws" -B quelt_peer.lpi >"$out/$ws.log" 2>&1); then
    mv "$out/peer/quelt_peer" "$out/quelt_peer_$ws"
    programs+=("lcl-$ws=$out/quelt_peer_$ws --stay;$out/quelt_peer_$ws")
  else
    echo "bench/peer.sh: the LCL's $ws build failed (is lcl-$ws installed?): it is left out" >&2
    tail -5 "$out/$ws.log" >&2
  fi
done
# On the real display server: the offscreen platform would show nothing.
unset QT_QPA_PLATFORM
python3 tests/e2e/harness.py -- python3 bench/peer_figures.py --rounds "${ROUNDS:-11}" "${programs[@]}"
