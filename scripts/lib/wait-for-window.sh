# SPDX-License-Identifier: LGPL-2.1-or-later
# Source it for wait_for_window. The virtual display itself is started by
# tests/e2e/harness.py, the one starter the tests and the scripts share:
#   python3 tests/e2e/harness.py -- COMMAND...

# Prints the id of the first window whose name is exactly $1, waiting up to 10 s.
wait_for_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
