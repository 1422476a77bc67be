#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# On a display without a person in front of it: starts the program, saves a
# screenshot of its main window and ends it as a user would.
# Usage: run-and-shoot.sh BINARY SCREENSHOT-TOOL SCREENSHOT
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=$1 xshot=$2 shot=$3
source scripts/lib/wait-for-window.sh
"$binary" &
pid=$!
window=$(wait_for_window 'quelt! 1.00') || { echo "run: the main window did not appear" >&2; kill "$pid" 2>/dev/null; exit 1; }
sleep 0.5
"$xshot" "$shot" "$window"
echo "run: quelt started on the virtual display $DISPLAY; screenshot of its main window saved to $shot"
kill -TERM "$pid"
wait "$pid" && echo "run: quelt ended with exit code 0"
