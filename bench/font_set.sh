#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Writes the fontconfig configuration of a named font set for the start-up
# benchmarks and prints its path (for FONTCONFIG_FILE); the tests never use it.
#   lean  the fonts scripts/deps installs, with the machine's rules
#   rich  every font of the machine and Debian's Noto fonts (about 2,500 faces),
#         fetched with apt-get download and unpacked under the build folder only
# Usage: bench/font_set.sh lean|rich [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:?lean or rich}
# Where the distribution keeps its fonts and fontconfig's rules (Debian's places
# unless said otherwise); the downloaded packages unpack into the same layout.
fonts=${FONTS_DIR:-/usr/share/fonts}
rules_dir=${FONTCONFIG_DIR:-/etc/fonts}
dir="$(realpath "${2:-build}")/bench-fonts/$set_name"
mkdir -p "$dir/cache"
conf="$dir/fonts.conf"
case "$set_name" in
lean)
  dirs=""
  for d in dejavu liberation2 droid lohit-devanagari; do
    dirs+="  <dir>$fonts/truetype/$d</dir>"$'\n'
  done
  rules="<include ignore_missing=\"yes\">$rules_dir/conf.d</include>"
  ;;
rich)
  if [ ! -d "$dir/root$fonts" ]; then
    mkdir -p "$dir/debs"
    (cd "$dir/debs" && apt-get download -q fonts-noto-core fonts-noto-extra fonts-noto-ui-core \
      fonts-noto-ui-extra fonts-noto-cjk fonts-noto-mono >/dev/null 2>&1)
    for deb in "$dir"/debs/*.deb; do dpkg-deb -x "$deb" "$dir/root"; done
    rm -rf "$dir/debs"
  fi
  dirs="  <dir>$dir/root$fonts</dir>"$'\n'
  rules="<include ignore_missing=\"no\">$rules_dir/fonts.conf</include>
  <include ignore_missing=\"yes\">$dir/root$rules_dir/conf.d</include>"
  ;;
*)
  echo "font_set.sh: no font set '$set_name' (lean or rich)" >&2
  exit 1
  ;;
esac
cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$dir/cache</cachedir>
$dirs  $rules
</fontconfig>
CONF
FONTCONFIG_FILE="$conf" fc-cache >/dev/null 2>&1 || true
echo "$conf"
