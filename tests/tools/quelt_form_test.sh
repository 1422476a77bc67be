#!/usr/bin/env bash
# quelt-form as a person adding a window uses it: check names FILE:LINE:COLUMN
# and exits 1 on a fault, 0 when all files are valid; --syntax parses only;
# format prints the one layout, --in-place rewrites the file, and the result
# checks as the original did.
set -euo pipefail
tool=$1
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
echo "quelt-form: all cases pass"
