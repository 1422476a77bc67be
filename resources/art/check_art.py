#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Check the generated art by reading every file back from scratch.

Nothing here is shared with make_art.py: a fault in its writers must not be
mirrored by an identical fault in the reader.  The one use of make_art.py is
to regenerate into a scratch folder and confirm the files on disk are
current.  Exits 1, listing every failure, if anything is wrong.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parent

ICO_SIZE = 1398
# (width, height, bColorCount, wBitCount) in directory order.
ICO_IMAGES = [(32, 32, 16, 4), (32, 32, 2, 1), (16, 16, 16, 4)]
VGA = [
    "000000", "800000", "008000", "808000", "000080", "800080", "008080", "C0C0C0",
    "808080", "FF0000", "00FF00", "FFFF00", "0000FF", "FF00FF", "00FFFF", "FFFFFF",
]
MONO = ["000000", "FFFFFF"]
GLYPH_W, GLYPH_H = 35, 36
KEY = (0xC0, 0xC0, 0xC0)
PNG_SIZES = (16, 32, 48, 64, 128, 256)
MIN_COVER = 0.20

failures = []


def fail(where, message):
    failures.append(f"{where}: {message}")


def read(path):
    try:
        return path.read_bytes()
    except OSError as e:
        fail(path.name, f"cannot read ({e.strerror})")
        return None


def u8(data, at):
    return data[at]


def u16(data, at):
    return data[at] | data[at + 1] << 8


def u32(data, at):
    return u16(data, at) | u16(data, at + 2) << 16


def s32(data, at):
    v = u32(data, at)
    return v - (1 << 32) if v & 0x80000000 else v


def stride(width, bpp):
    return (width * bpp + 31) // 32 * 4


def bits_at(row, x, bpp):
    """Pixel x of a packed row, most significant bits first."""
    bit = x * bpp
    return (row[bit // 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1)


def padding_clear(row, width, bpp):
    """True when every bit after the last pixel of a packed row is zero."""
    used = width * bpp
    if used % 8 and row[used // 8] & ((1 << (8 - used % 8)) - 1):
        return False
    return not any(row[(used + 7) // 8:])


# --------------------------------------------------------------------------

def check_icon_image(where, data, start, length, width, height, bpp):
    """Validate one icon image; returns True if its pixels decoded."""
    end = start + length
    if length < 40:
        fail(where, f"image is only {length} bytes")
        return False
    fields = {
        "biSize": (u32(data, start), 40),
        "biWidth": (s32(data, start + 4), width),
        "biHeight": (s32(data, start + 8), 2 * height),
        "biPlanes": (u16(data, start + 12), 1),
        "biBitCount": (u16(data, start + 14), bpp),
        "biCompression": (u32(data, start + 16), 0),
    }
    ok = True
    for name, (got, want) in fields.items():
        if got != want:
            fail(where, f"{name} is {got}, expected {want}")
            ok = False
    if not ok:
        return False
    colours = u32(data, start + 32) or (1 << bpp)
    if colours != 1 << bpp:
        fail(where, f"biClrUsed gives {colours} colours, expected {1 << bpp}")
        return False
    xor_stride = stride(width, bpp)
    and_stride = stride(width, 1)
    pixel_bytes = (xor_stride + and_stride) * height
    if u32(data, start + 20) != pixel_bytes:
        fail(where, f"biSizeImage is {u32(data, start + 20)}, expected {pixel_bytes}")
    pal_at = start + 40
    xor_at = pal_at + 4 * colours
    and_at = xor_at + xor_stride * height
    if and_at + and_stride * height != end:
        fail(where, f"header, palette and bitmaps take {and_at + and_stride * height - start}"
                    f" bytes but the directory says {length}")
        return False

    palette = []
    for i in range(colours):
        b, g, r, reserved = data[pal_at + 4 * i:pal_at + 4 * i + 4]
        palette.append(f"{r:02X}{g:02X}{b:02X}")
        if reserved:
            fail(where, f"palette entry {i} has a non-zero reserved byte")
    want = VGA if bpp == 4 else MONO
    if palette != want:
        fail(where, f"palette is {palette}, expected {want}")

    clear = solid = 0
    used = set()
    for y in range(height):
        xrow = data[xor_at + xor_stride * y:xor_at + xor_stride * (y + 1)]
        arow = data[and_at + and_stride * y:and_at + and_stride * (y + 1)]
        if not padding_clear(xrow, width, bpp) or not padding_clear(arow, width, 1):
            fail(where, f"row {y} (from the bottom) has bits set in its padding")
        for x in range(width):
            index = bits_at(xrow, x, bpp)
            if index >= len(palette):
                fail(where, f"pixel ({x}, {y}) uses colour {index} of {len(palette)}")
                return False
            if bits_at(arow, x, 1):
                clear += 1
                if index:
                    fail(where, f"transparent pixel ({x}, {y}) has colour {index}, not 0")
            else:
                solid += 1
                used.add(index)
    if not clear:
        fail(where, "no transparent pixels")
    if solid < MIN_COVER * width * height:
        fail(where, f"only {solid} of {width * height} pixels are opaque")
    if len(used) < 2:
        fail(where, f"opaque pixels use {len(used)} colour(s); the emblem needs at least 2")
    return True


def check_ico(path):
    data = read(path)
    if data is None:
        return None
    where = path.name
    if len(data) != ICO_SIZE:
        fail(where, f"{len(data)} bytes, expected {ICO_SIZE}")
    if len(data) < 6 + 16 * len(ICO_IMAGES):
        fail(where, "too short for its directory")
        return data
    reserved, kind, count = u16(data, 0), u16(data, 2), u16(data, 4)
    if (reserved, kind, count) != (0, 1, len(ICO_IMAGES)):
        fail(where, f"header (reserved, type, count) is {(reserved, kind, count)},"
                    f" expected (0, 1, {len(ICO_IMAGES)})")
        return data
    expect_at = 6 + 16 * count
    for i, (width, height, colours, bpp) in enumerate(ICO_IMAGES):
        e = 6 + 16 * i
        ew = f"{where} image {i} ({width}x{height}, {bpp} bpp)"
        got = (u8(data, e) or 256, u8(data, e + 1) or 256, u8(data, e + 2),
               u8(data, e + 3), u16(data, e + 4), u16(data, e + 6))
        want = (width, height, colours, 0, 1, bpp)
        if got != want:
            fail(ew, f"entry (width, height, colours, reserved, planes, bits) is {got},"
                     f" expected {want}")
            continue
        length, offset = u32(data, e + 8), u32(data, e + 12)
        if offset != expect_at:
            fail(ew, f"data at offset {offset}, expected {expect_at} (images packed in order)")
        if offset + length > len(data):
            fail(ew, f"data runs to byte {offset + length} of {len(data)}")
            continue
        check_icon_image(ew, data, offset, length, width, height, bpp)
        expect_at = offset + length
    if expect_at != len(data):
        fail(where, f"images end at byte {expect_at} but the file has {len(data)}")
    return data


# --------------------------------------------------------------------------

def check_bmp(path):
    data = read(path)
    if data is None:
        return None
    where = path.name
    row_bytes = stride(GLYPH_W, 24)
    want_len = 14 + 40 + row_bytes * GLYPH_H
    if len(data) != want_len:
        fail(where, f"{len(data)} bytes, expected {want_len}")
        return data
    fields = {
        "signature": (data[0:2], b"BM"),
        "bfSize": (u32(data, 2), len(data)),
        "bfReserved": (u32(data, 6), 0),
        "bfOffBits": (u32(data, 10), 54),
        "biSize": (u32(data, 14), 40),
        "biWidth": (s32(data, 18), GLYPH_W),
        "biHeight (positive: bottom-up)": (s32(data, 22), GLYPH_H),
        "biPlanes": (u16(data, 26), 1),
        "biBitCount": (u16(data, 28), 24),
        "biCompression": (u32(data, 30), 0),
    }
    bad = False
    for name, (got, want) in fields.items():
        if got != want:
            fail(where, f"{name} is {got!r}, expected {want!r}")
            bad = True
    if u32(data, 34) not in (0, row_bytes * GLYPH_H):
        fail(where, f"biSizeImage is {u32(data, 34)}, expected {row_bytes * GLYPH_H}")
    if bad:
        return data

    # pix[y][x] with y = 0 at the top.
    pix = []
    for y in range(GLYPH_H):
        at = 54 + row_bytes * (GLYPH_H - 1 - y)
        row = data[at:at + row_bytes]
        if any(row[GLYPH_W * 3:]):
            fail(where, f"row {y} has non-zero padding")
        pix.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(GLYPH_W)])

    if pix[GLYPH_H - 1][0] != KEY:
        fail(where, f"bottom-left pixel is #{bytes(pix[GLYPH_H - 1][0]).hex().upper()};"
                    " it is the transparent key and must be #C0C0C0")
    for x, y in ((0, 0), (GLYPH_W - 1, 0), (GLYPH_W - 1, GLYPH_H - 1)):
        if pix[y][x] != KEY:
            fail(where, f"corner ({x}, {y}) is not background")

    # The background is whatever key-coloured area reaches the border.  Key
    # pixels it cannot reach lie inside the emblem and would be punched out.
    outside = set()
    todo = [(x, y) for x in range(GLYPH_W) for y in (0, GLYPH_H - 1)]
    todo += [(x, y) for x in (0, GLYPH_W - 1) for y in range(GLYPH_H)]
    while todo:
        x, y = todo.pop()
        if (x, y) in outside or not (0 <= x < GLYPH_W and 0 <= y < GLYPH_H):
            continue
        if pix[y][x] != KEY:
            continue
        outside.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    emblem = [(x, y) for y in range(GLYPH_H) for x in range(GLYPH_W) if (x, y) not in outside]
    holes = [(x, y) for x, y in emblem if pix[y][x] == KEY]
    if holes:
        fail(where, f"{len(holes)} emblem pixel(s) are exactly #C0C0C0, e.g. {holes[0]}")
    if len(emblem) < MIN_COVER * GLYPH_W * GLYPH_H:
        fail(where, f"emblem covers {len(emblem)} of {GLYPH_W * GLYPH_H} pixels,"
                    f" under {MIN_COVER:.0%}")
    if len({pix[y][x] for x, y in emblem}) < 3:
        fail(where, "emblem is not in full colour")
    return data


# --------------------------------------------------------------------------

def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def check_png(path, size):
    data = read(path)
    if data is None:
        return
    where = f"icons/{path.name}"
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(where, "bad PNG signature")
        return
    at = 8
    chunks = []
    while at < len(data):
        if at + 12 > len(data):
            fail(where, "truncated chunk")
            return
        n = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + n]
        crc = int.from_bytes(data[at + 8 + n:at + 12 + n], "big")
        if len(body) != n or zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            fail(where, f"chunk {kind!r} at byte {at} has a bad length or CRC")
            return
        chunks.append((kind, body))
        at += 12 + n
    kinds = [k for k, _ in chunks]
    if not kinds or kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or b"IDAT" not in kinds:
        fail(where, f"chunk order {kinds} lacks IHDR first, IDAT, IEND last")
        return
    ihdr = chunks[0][1]
    if len(ihdr) != 13:
        fail(where, "IHDR is not 13 bytes")
        return
    w = int.from_bytes(ihdr[0:4], "big")
    h = int.from_bytes(ihdr[4:8], "big")
    if (w, h) != (size, size):
        fail(where, f"is {w}x{h}, expected {size}x{size}")
        return
    if tuple(ihdr[8:13]) != (8, 6, 0, 0, 0):
        fail(where, f"IHDR depth/type/compression/filter/interlace is {tuple(ihdr[8:13])},"
                    " expected 8-bit RGBA, not interlaced")
        return
    try:
        raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    except zlib.error as e:
        fail(where, f"IDAT does not inflate: {e}")
        return
    line = 4 * w
    if len(raw) != h * (line + 1):
        fail(where, f"image data is {len(raw)} bytes, expected {h * (line + 1)}")
        return
    prev = bytearray(line)
    clear = solid = 0
    for y in range(h):
        ftype = raw[y * (line + 1)]
        cur = bytearray(raw[y * (line + 1) + 1:(y + 1) * (line + 1)])
        if ftype > 4:
            fail(where, f"row {y} has filter type {ftype}")
            return
        for i in range(line):
            a = cur[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            pred = (0, a, b, (a + b) // 2, _paeth(a, b, c))[ftype]
            cur[i] = (cur[i] + pred) & 0xFF
        for x in range(w):
            alpha = cur[4 * x + 3]
            clear += alpha == 0
            solid += alpha == 255
        prev = cur
    if not clear:
        fail(where, "no transparent pixels")
    if solid < MIN_COVER * w * h:
        fail(where, f"only {solid} of {w * h} pixels are opaque")


# --------------------------------------------------------------------------

def check_hex(path, want):
    try:
        text = path.read_text(encoding="ascii")
    except (OSError, UnicodeDecodeError) as e:
        fail(path.name, f"cannot read as ASCII ({e})")
        return
    where = path.name
    if not text.endswith("\n"):
        fail(where, "last line is not terminated")
    lines = text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")
    for i, ln in enumerate(lines):
        last = i == len(lines) - 1
        if (len(ln) != 64 and not last) or not ln or len(ln) > 64 or len(ln) % 2:
            fail(where, f"line {i + 1} has {len(ln)} digits; every line but the last needs 64")
            return
        if any(ch not in "0123456789ABCDEF" for ch in ln):
            fail(where, f"line {i + 1} has something other than upper-case hex digits")
            return
    got = bytes.fromhex("".join(lines))
    if want is not None and got != want:
        fail(where, f"decodes to {len(got)} bytes that differ from the expected {len(want)}")


def check_current():
    """The files on disk must be exactly what make_art.py writes today."""
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        run = subprocess.run([sys.executable, str(HERE / "make_art.py"), "--out", tmp],
                             capture_output=True, text=True, env=env)
        if run.returncode:
            fail("make_art.py", f"exited {run.returncode}: {run.stderr.strip()}")
            return
        names = ["quelt.ico", "about_glyph.bmp", "icon_hex.txt", "glyph_hex.txt"]
        names += [f"icons/quelt-{s}.png" for s in PNG_SIZES]
        for name in names:
            fresh = Path(tmp, name)
            on_disk = RESOURCES / name
            if not fresh.is_file():
                fail("make_art.py", f"did not write {name}")
            elif not on_disk.is_file() or fresh.read_bytes() != on_disk.read_bytes():
                fail(name, "out of date; run make_art.py")


def main():
    ico = check_ico(RESOURCES / "quelt.ico")
    bmp = check_bmp(RESOURCES / "about_glyph.bmp")
    for size in PNG_SIZES:
        check_png(RESOURCES / "icons" / f"quelt-{size}.png", size)
    check_hex(RESOURCES / "icon_hex.txt", ico)
    check_hex(RESOURCES / "glyph_hex.txt",
              None if bmp is None else struct.pack("<I", len(bmp)) + bmp)
    if "--no-regen" not in sys.argv[1:]:
        check_current()
    if failures:
        print("check_art: FAILED", file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        return 1
    print("check_art: all art files OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
