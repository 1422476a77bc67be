#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# The last decade (1,000 -> 10,000 controls) of every kind's build and first
# showing, of a full Tab cycle through the kinds that take the focus, and of
# the first opening of a menu of that many entries, in
# instructions counted by callgrind (only the part itself: quelt_growth_probe),
# beside the processor time of a plain run. Prints the exponents k of
# cost ~ n^k; each should be at most 1.15.
# Usage: bench/growth_instructions.sh [build-dir]   (default: build; JOBS=N runs in parallel)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target quelt_growth_probe >/dev/null
probe="$build/bench/quelt_growth_probe"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
kinds="TLabel TButton TBitBtn TCheckBox TRadioButton TEdit TComboBox TGroupBox TRadioGroup TBevel TShape TPageControl TTabSheet TStringGrid TStringGrid+bars TMenuItem"
focus="TComboBox TEdit TCheckBox TButton TRadioButton"
runs=()
for k in $kinds; do runs+=("show $k"); done
for k in $focus; do runs+=("tab $k"); done
runs+=("open TMenuItem")
one() { # phase kind count
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$1-$2-$3.cg" "$probe" "$1" "$2" "$3" \
    >/dev/null 2>&1
  awk '/^summary:/ {print $2}' "$out/$1-$2-$3.cg" >"$out/$1-$2-$3.ir"
  # The fastest of three plain runs.
  for _ in 1 2 3; do "$probe" "$1" "$2" "$3" 2>/dev/null | awk '{print $(NF-1)}'; done | sort -n | head -1 \
    >"$out/$1-$2-$3.ms"
}
export -f one
export probe out
for r in "${runs[@]}"; do for n in 1000 10000; do echo "$r $n"; done; done |
  xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'one "$@"' _
printf '%-22s %14s %14s %9s %11s %11s %9s\n' "" "instr 1,000" "instr 10,000" "exponent" "ms 1,000" "ms 10,000" "exponent"
for r in "${runs[@]}"; do
  set -- $r
  a=$(cat "$out/$1-$2-1000.ir") b=$(cat "$out/$1-$2-10000.ir")
  ta=$(cat "$out/$1-$2-1000.ms") tb=$(cat "$out/$1-$2-10000.ms")
  awk -v name="$1 $2" -v a="$a" -v b="$b" -v ta="$ta" -v tb="$tb" 'BEGIN {
    printf "%-22s %14.0f %14.0f %9.3f %11.2f %11.2f %9.3f\n", name, a, b, log(b / a) / log(10), ta, tb, log(tb / ta) / log(10) }'
done
