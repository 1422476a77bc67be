#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# quelt-show as a person writing a description runs it: --bench builds and
# shows each of the program's windows and a class of its own offscreen and
# prints its one line, a Tab press for each Tab stop and one more; a file that
# does not check is refused with its line and column; and the command line.
set -euo pipefail
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
descriptions=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
line='^parse_ms=[0-9]+\.[0-9]{3} build_ms=[0-9]+\.[0-9]{3} show_ms=[0-9]+\.[0-9]{3} tab_cycle_ms=[0-9]+\.[0-9]{3} presses=[0-9]+ peak_kib=[1-9][0-9]*$'

# The bench's output: exactly one line of six fields; prints its presses.
presses() {
    local out rc
    set +e
    out=$(env -u QT_QPA_PLATFORM "$tool" --bench "$1" 2>"$work/stderr"); rc=$?
    set -e
    [ "$rc" -eq 0 ] || fail "--bench $1 exits $rc: $(cat "$work/stderr")"
    [ "$(wc -l <<<"$out")" -eq 1 ] || fail "--bench $1 prints more than one line: $out"
    grep -Eq "$line" <<<"$out" || fail "--bench $1 prints: $out"
    sed -E 's/.* presses=([0-9]+) .*/\1/' <<<"$out"
}

for form in "$descriptions"/TForm*.dfm; do
    presses "$form" >/dev/null
done

header() { printf 'object Sketch: TSketch\n  ClientWidth = 300\n  ClientHeight = 200\n'; }
button() { printf '  object %s: TButton\n    Left = %d\n    Top = 8\n    OnClick = Clicked\n  end\n' "$1" "$2"; }
{ header; button One 8; button Two 90; button Three 170
  printf '  object Off: TButton\n    Top = 40\n    TabStop = False\n  end\n'
  printf '  object Note: TLabel\n    Top = 80\n    Caption = %s\n  end\nend\n' "'&Note'"; } >"$work/buttons.dfm"
{ header; printf '  object Note: TLabel\n    Caption = %s\n  end\nend\n' "'Nothing to focus'"; } >"$work/labels.dfm"
[ "$(presses "$work/buttons.dfm")" = 4 ] || fail "three Tab stops are not four presses"
[ "$(presses "$work/labels.dfm")" = 0 ] || fail "a window without a Tab stop is pressed"

# Refused with FILE:LINE:COLUMN, no display needed, whatever the mode.
printf 'object Sketch: TSketch\n  object Button1: TButton\n    Left = %s\n  end\nend\n' "'x'" >"$work/broken.dfm"
for mode in "" --bench; do
    set +e
    out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$tool" $mode "$work/broken.dfm" 2>&1 >/dev/null); rc=$?
    set -e
    [ "$rc" -eq 1 ] || fail "a broken description ($mode) exits $rc, not 1"
    [ "$out" = "$work/broken.dfm:3:5: Button1.Left must be a whole number, not 'x'" ] || fail "broken ($mode): $out"
done
set +e
out=$("$tool" "$work" 2>&1); rc=$?
set -e
[ "$rc" -eq 1 ] && [ "$out" = "$work: cannot read: it is a directory" ] || fail "a directory: $rc $out"

# The command line: --help on standard output; a bad one, usage on standard error and 2.
out=$("$tool" --help) || fail "--help exits $?"
grep -q '^usage: quelt-show' <<<"$out" || fail "--help prints no usage: $out"
for args in "" "--frobnicate $work/buttons.dfm" "$work/buttons.dfm $work/labels.dfm" \
    "--watch --bench $work/buttons.dfm" "--platform"; do
    set +e
    # shellcheck disable=SC2086
    "$tool" $args >"$work/stdout" 2>"$work/stderr"; rc=$?
    set -e
    [ "$rc" -eq 2 ] || fail "'$args' exits $rc, not 2"
    [ ! -s "$work/stdout" ] || fail "'$args' prints on standard output"
    grep -q '^usage: quelt-show' "$work/stderr" || fail "'$args' prints no usage: $(cat "$work/stderr")"
done
# After --, a file named like an option.
cp "$work/labels.dfm" "$work/--watch"
(cd "$work" && [ "$(env -u QT_QPA_PLATFORM "$tool" --bench -- --watch 2>/dev/null | grep -c presses=0)" = 1 ]) ||
    fail "-- does not end the options"
echo "quelt-show: all good"
