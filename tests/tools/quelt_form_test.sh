#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# quelt-form as a person adding a window uses it: check names FILE:LINE:COLUMN
# and exits 1 on a fault, 0 when all files are valid; --syntax parses only;
# format prints the one layout, --in-place rewrites the file, and the result
# checks as the original did. Then the command line, unreadable files, what
# --in-place keeps of a file, and files in a legacy code page.
set -euo pipefail
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/good.dfm" <<'DFM'
object Form9: TForm9
      Caption =   'Hello'
  object Button1: TButton
    Left = 8
        Caption = 'OK'
  end
end
DFM
cat >"$work/broken.dfm" <<'DFM'
object Form9: TForm9
  object Button1: TButton
    Left = 'x'
  end
end
DFM
cat >"$work/syntax.dfm" <<'DFM'
object Form9: TForm9
  Caption = 'a
end
DFM
printf 'inherited Form9: TForm9\n  Panels = <\n  item\n  Width = 50\n  end>\n  Size = (400 300)\nend\n' >"$work/designer.dfm"

"$tool" check "$work/good.dfm" || fail "a valid description is refused"

set +e
out=$("$tool" check "$work/good.dfm" "$work/broken.dfm" "$work/syntax.dfm" 2>&1); rc=$?
set -e
[ "$rc" -eq 1 ] || fail "check of faulty files exits $rc, not 1"
grep -qx "$work/broken.dfm:3:5: Button1.Left must be a whole number, not 'x'" <<<"$out" || fail "no FILE:LINE:COLUMN for broken.dfm: $out"
grep -qx "$work/syntax.dfm:2:15: unterminated string" <<<"$out" || fail "no FILE:LINE:COLUMN for syntax.dfm: $out"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "check reports more than one line per faulty file: $out"

"$tool" check --syntax "$work/designer.dfm" || fail "--syntax refuses a designer's description"
set +e
out=$("$tool" check "$work/designer.dfm" 2>&1); rc=$?
set -e
[ "$rc" -eq 1 ] || fail "check accepts an inherited window"
grep -q "designer.dfm:1:1: Form9 is an inherited object" <<<"$out" || fail "inherited window: $out"

expected='object Form9: TForm9
  Caption = '"'"'Hello'"'"'
  object Button1: TButton
    Left = 8
    Caption = '"'"'OK'"'"'
  end
end'
[ "$("$tool" format "$work/good.dfm")" = "$expected" ] || fail "format: $("$tool" format "$work/good.dfm")"

cp "$work/designer.dfm" "$work/designer-before.dfm"
"$tool" format --in-place "$work/designer.dfm" || fail "format --in-place fails"
cmp -s "$work/designer.dfm" "$work/designer-before.dfm" && fail "format --in-place left the file as it was"
[ "$("$tool" format "$work/designer.dfm")" = "$(cat "$work/designer.dfm")" ] || fail "formatting the formatted text changes it"
grep -q '^    item$' "$work/designer.dfm" || fail "collection items not laid out: $(cat "$work/designer.dfm")"

set +e
"$tool" format --in-place "$work/syntax.dfm" 2>/dev/null; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "format of a broken file exits $rc"
grep -q "'a$" "$work/syntax.dfm" || fail "format --in-place changed a file it could not read"
set +e
"$tool" check "$work/missing.dfm" 2>/dev/null; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "check of a missing file exits $rc"

# Runs the tool; its exit code, standard output and standard error in rc, out and err.
run() {
  set +e
  out=$("$tool" "$@" 2>"$work/stderr"); rc=$?
  set -e
  err=$(cat "$work/stderr")
}
expect() { # expect RC STDOUT-PATTERN STDERR-PATTERN what (an empty pattern: empty output)
  [ "$rc" -eq "$1" ] || fail "$4: exit $rc, not $1 (out: $out; err: $err)"
  if [ -z "$2" ]; then [ -z "$out" ] || fail "$4: printed $out"; else grep -qE -- "$2" <<<"$out" || fail "$4: out: $out"; fi
  if [ -z "$3" ]; then [ -z "$err" ] || fail "$4: said $err"; else grep -qE -- "$3" <<<"$err" || fail "$4: err: $err"; fi
}

# Every unreadable path is one line, and the files after it are still checked.
mkdir "$work/folder"
run check "$work/folder" "$work/missing.dfm" "$work/broken.dfm" "$work/good.dfm"
expect 1 "" "^$work/folder: cannot read: Is a directory$" "a directory"
grep -qx "$work/missing.dfm: cannot read: No such file or directory" <<<"$err" || fail "missing file: $err"
grep -q "^$work/broken.dfm:3:5: " <<<"$err" || fail "the file after a directory is not checked: $err"
[ "$(wc -l <<<"$err")" -eq 3 ] || fail "not one line per faulty path: $err"

# The command line.
run --help;                       expect 0 "^usage: quelt-form check" "" "--help"
run check -h;                     expect 0 "^usage: quelt-form check" "" "check -h"
run format --help "$work/good.dfm"; expect 0 "--in-place" "" "format --help"
run;                              expect 2 "" "no command given" "no arguments"
run show x.dfm;                   expect 2 "" "unknown command show" "an unknown command"
run check --in-place "$work/good.dfm"; expect 2 "" "unknown option --in-place of check" "a format option to check"
run check;                        expect 2 "" "no FILE given" "no file"
run format "$work/good.dfm" "$work/good.dfm"; expect 2 "" "give --in-place or --check for several" "format of two files"
run format --in-place --check "$work/good.dfm"; expect 2 "" "exclude each other" "--in-place with --check"
run format --in-place - <"$work/good.dfm"; expect 2 "" "standard input cannot be rewritten" "--in-place of standard input"
run check - <"$work/good.dfm";    expect 0 "" "" "check of standard input"
run check - <"$work/broken.dfm";  expect 1 "" "^<stdin>:3:5: Button1.Left must be a whole number" "a fault on standard input"
run format - <"$work/good.dfm";   [ "$out" = "$expected" ] || fail "format of standard input: $out"
cp "$work/good.dfm" "$work/-dash.dfm"
run check -- "$work/good.dfm" -dash.dfm; expect 1 "" "^-dash.dfm: cannot read" "-- ends the options"
(cd "$work" && "$tool" check -- -dash.dfm) || fail "a file named after -- is not read"
run check -dash.dfm;              expect 2 "" "unknown option -dash.dfm" "an option that is not one"
set +e
"$tool" format "$work/good.dfm" >/dev/full 2>"$work/stderr"; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "a failed write to standard output exits $rc"
grep -q "cannot write to standard output: No space left on device" "$work/stderr" || fail "failed write: $(cat "$work/stderr")"

# format --check names the files not in layout and changes nothing.
"$tool" format "$work/good.dfm" >"$work/laid-out.dfm"
cp "$work/good.dfm" "$work/good-before.dfm"
run format --check "$work/laid-out.dfm" "$work/good.dfm"
expect 1 "^$work/good.dfm$" "" "format --check"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "format --check names a file in layout: $out"
cmp -s "$work/good.dfm" "$work/good-before.dfm" || fail "format --check changed a file"
run format --check "$work/laid-out.dfm"; expect 0 "" "" "format --check of a file in layout"
run format --check "$work/syntax.dfm"; expect 1 "" "syntax.dfm:2:15: unterminated string" "format --check of a broken file"

# --in-place: a file in layout is not touched; mode, owner, symbolic links and hard links.
touch -d '2001-01-01 00:00' "$work/laid-out.dfm"
before=$(stat -c '%i %Y' "$work/laid-out.dfm")
run format --in-place "$work/laid-out.dfm"; expect 0 "" "" "--in-place of a file in layout"
[ "$(stat -c '%i %Y' "$work/laid-out.dfm")" = "$before" ] || fail "a file in layout was rewritten"

cp "$work/good.dfm" "$work/private.dfm"; chmod 640 "$work/private.dfm"
if [ "$(id -u)" -eq 0 ]; then chown 4321:4322 "$work/private.dfm"; fi
owner=$(stat -c '%u:%g' "$work/private.dfm")
run format --in-place "$work/private.dfm"; expect 0 "" "" "--in-place of a private file"
cmp -s "$work/private.dfm" "$work/laid-out.dfm" || fail "--in-place did not lay the file out"
[ "$(stat -c '%a %u:%g' "$work/private.dfm")" = "640 $owner" ] || fail "mode or owner lost: $(stat -c '%a %u:%g' "$work/private.dfm")"

mkdir "$work/real"; cp "$work/good.dfm" "$work/real/target.dfm"; ln -s real/target.dfm "$work/link.dfm"
run format --in-place "$work/link.dfm"; expect 0 "" "" "--in-place through a symbolic link"
[ -L "$work/link.dfm" ] || fail "the symbolic link became a file"
cmp -s "$work/real/target.dfm" "$work/laid-out.dfm" || fail "the link's target was not laid out"

cp "$work/good.dfm" "$work/linked.dfm"; ln "$work/linked.dfm" "$work/other-name.dfm"
run format --in-place "$work/linked.dfm"; expect 1 "" "linked.dfm: it has 2 hard links" "--in-place of a hard-linked file"
cmp -s "$work/linked.dfm" "$work/good.dfm" || fail "a hard-linked file was changed"
[ "$(stat -c %h "$work/linked.dfm")" -eq 2 ] || fail "the hard links were parted"

# A write that fails (the file size limit) leaves the original and no temporary file.
mkdir "$work/full"
{ echo 'object Form9: TForm9'; for i in $(seq 200); do echo "      Tag = $i"; done; echo end; } >"$work/full/big.dfm"
cp "$work/full/big.dfm" "$work/big-before.dfm"
set +e
(trap '' XFSZ; ulimit -f 1; exec "$tool" format --in-place "$work/full/big.dfm") 2>"$work/stderr"; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "a failed rewrite exits $rc"
grep -q "big.dfm: cannot write: File too large; the file is left as it was" "$work/stderr" || fail "failed rewrite: $(cat "$work/stderr")"
cmp -s "$work/full/big.dfm" "$work/big-before.dfm" || fail "a failed rewrite lost the original"
[ "$(ls -A "$work/full")" = "big.dfm" ] || fail "a failed rewrite left $(ls -A "$work/full")"

# Reals with a type suffix; letters run into a number are reported on its own line.
printf 'object Form9: TForm9\n  A = 5s\n  B = 12c\n  C = 45000d\nend\n' >"$work/reals.dfm"
run check --syntax "$work/reals.dfm"; expect 0 "" "" "reals with a type suffix"
printf 'object Form9: TForm9\n  A = 5q\n  B = 1\nend\n' >"$work/letters.dfm"
run check --syntax "$work/letters.dfm"; expect 1 "" "letters.dfm:2:7: '5q' is not a number" "a number run into letters"

# A file in windows-1252: refused naming the option, read with it, written as UTF-8.
printf "object Form9: TForm9\n  Caption = 'Men\xfc \x80'\nend\n" >"$work/legacy.dfm"
run check "$work/legacy.dfm"; expect 1 "" "legacy.dfm:2:17: a string holds the byte 0xFC, which is not UTF-8.*--encoding windows-1252" "an 8-bit file"
run check --encoding windows-1252 "$work/legacy.dfm"; expect 0 "" "" "check --encoding"
run format --encoding=windows-1252 "$work/legacy.dfm"; expect 0 "^  Caption = 'Men'#252' '#8364$" "" "format --encoding"
run format --encoding windows-1252 --utf8 "$work/legacy.dfm"; expect 0 $'^  Caption = \'Men\xc3\xbc \xe2\x82\xac\'$' "" "format --utf8"
run check --encoding NO-SUCH-PAGE "$work/legacy.dfm"; expect 2 "" "iconv knows no code page NO-SUCH-PAGE" "an unknown code page"
run check --encoding UTF-16 "$work/legacy.dfm"; expect 2 "" "UTF-16 is not a single-byte code page" "a code page of more bytes"
printf "object Form9: TForm9\n  Caption = '\x81'\nend\n" >"$work/undefined.dfm"
run check --encoding windows-1252 "$work/undefined.dfm"; expect 1 "" "undefined.dfm:2:14: the byte 0x81 has no character in windows-1252" "a byte without a character"
run format --in-place --utf8 --encoding windows-1252 "$work/legacy.dfm"; expect 0 "" "" "format --in-place --encoding"
run check "$work/legacy.dfm"; expect 0 "" "" "check of the file written in UTF-8"
run format --check --utf8 "$work/legacy.dfm"; expect 0 "" "" "the UTF-8 layout is kept by format --check --utf8"
run format --check "$work/legacy.dfm"; expect 1 "legacy.dfm" "" "the UTF-8 layout is not the one layout"
[ "$("$tool" format "$work/legacy.dfm" | "$tool" format --utf8 -)" = "$(cat "$work/legacy.dfm")" ] || fail "the two layouts read as different trees"
echo "quelt-form: all cases pass"
