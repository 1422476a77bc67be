#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Draw the quelt emblem and write every image file the program ships.

The emblem is a bold "Q": a thick blue ring around a white face, with a red
tail slashing through its lower right.  Everything is drawn from a handful of
circles and a capsule, so each size is rendered rather than scaled.

Output (all relative to the folder above this script):
  quelt.ico          32x32 16-colour, 32x32 mono, 16x16 16-colour
  about_glyph.bmp    35x36 24-bit on a flat #C0C0C0 face
  icons/quelt-N.png  RGBA, N = 16 32 48 64 128 256
  icon_hex.txt       quelt.ico as hex, for window description files
  glyph_hex.txt      length-prefixed about_glyph.bmp as hex

Standard library only, and deterministic: re-running gives identical bytes.
check_art.py compares a fresh run (make_art.py --out DIR) against the files.
"""

import argparse
import math
import struct
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent
PNG_SIZES = (16, 32, 48, 64, 128, 256)

# --------------------------------------------------------------------------
# Geometry, in a unit square with y pointing down.

CX, CY = 0.455, 0.455      # ring centre, nudged up-left to leave room for the tail
R_OUT = 0.43               # outer edge of the ring
R_IN = 0.215               # inner edge of the ring (the white face)
# The tail crosses the ring at about five o'clock, flatter than a radius
# would, so it reads as the stroke of a letter rather than a handle.
TAIL_A = (0.49, 0.65)
TAIL_B = (0.85, 0.825)
TAIL_R = 0.10

# Regions of the emblem; every image maps these to its own colours.
NONE, EDGE, RING, FACE, TAIL, SHINE, TAIL_EDGE = range(7)


def _tail(x, y):
    """Signed distance to the tail, a round-ended stroke from TAIL_A to TAIL_B."""
    ax, ay = TAIL_A
    bx, by = TAIL_B
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    t = min(1.0, max(0.0, t))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - TAIL_R


def classify(x, y, edge, shine=True):
    """Region of the emblem under unit point (x, y).

    edge is the outline thickness in unit lengths; outlines sit just inside
    each shape so the silhouette is the same at every outline width.
    """
    d_tail = _tail(x, y)
    if d_tail < 0:
        return TAIL if d_tail < -edge else EDGE
    r = math.hypot(x - CX, y - CY)
    if r >= R_OUT:
        return NONE
    if r > R_OUT - edge:
        return EDGE
    if r < R_IN:
        return FACE
    if r < R_IN + edge:
        return EDGE
    # The tail's own outline already separates it from the ring; a further
    # gap band keeps the two apart where the outline is only a pixel wide.
    if d_tail < edge * 0.5:
        return EDGE
    if shine:
        # A crescent of light on the upper left of the ring.
        ang = math.degrees(math.atan2(y - CY, x - CX))
        mid = (R_OUT + R_IN) / 2
        half = (R_OUT - R_IN) / 2
        if -165 < ang < -105 and abs(r - mid) < half * 0.32:
            return SHINE
    return RING


# --------------------------------------------------------------------------
# Full-colour shading (PNG icons and the about glyph).

def _lerp(c0, c1, t):
    t = min(1.0, max(0.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(region, x, y):
    """RGB (floats 0..255) for a region at unit point (x, y)."""
    # Light falls from the upper left.
    light = ((x - 0.1) + (y - 0.1)) / 1.6
    if region == EDGE:
        return (18.0, 24.0, 64.0)
    if region == RING:
        return _lerp((70.0, 130.0, 250.0), (20.0, 48.0, 170.0), light)
    if region == SHINE:
        return _lerp((200.0, 225.0, 255.0), (120.0, 170.0, 255.0), light * 1.5)
    if region == FACE:
        return _lerp((255.0, 255.0, 255.0), (214.0, 226.0, 244.0), (light - 0.2) * 2)
    if region == TAIL:
        return _lerp((255.0, 96.0, 56.0), (184.0, 26.0, 14.0), (light - 0.4) * 2.2)
    return (0.0, 0.0, 0.0)


def edge_for(size):
    # At least a pixel of outline, otherwise about 3% of the size.
    return max(1.0 / size, 0.03)


def render_rgba(size, ss=4):
    """Antialiased RGBA rows (lists of (r, g, b, a) ints) at size x size."""
    edge = edge_for(size)
    shine = size >= 24
    rows = []
    n = ss * ss
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0
            for sy in range(ss):
                for sx in range(ss):
                    x = (px + (sx + 0.5) / ss) / size
                    y = (py + (sy + 0.5) / ss) / size
                    reg = classify(x, y, edge, shine)
                    if reg != NONE:
                        c = shade(reg, x, y)
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        cover += 1
            if cover:
                row.append(tuple(int(round(v / cover)) for v in acc)
                           + (int(round(255 * cover / n)),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


# --------------------------------------------------------------------------
# PNG

def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_bytes(rows):
    h = len(rows)
    w = len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for px in row:
            raw.extend(px)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# Indexed images for the icon.

VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, RED, BLUE, AQUA, WHITE = 0, 9, 12, 14, 15


def base_region(x, y):
    """Region at a unit point ignoring outlines: NONE, RING, FACE or TAIL."""
    if _tail(x, y) < 0:
        return TAIL
    r = math.hypot(x - CX, y - CY)
    if r >= R_OUT:
        return NONE
    return FACE if r < R_IN else RING


def pixel_regions(size, shine=True):
    """Pixel-art regions: shapes sampled at pixel centres, then outlined one
    pixel wide where they meet.  Antialiasing has no place in 16 colours, and
    a neighbour-based outline never breaks the way a thin sampled band does."""
    # Shift the drawing so the ring's centre falls on a pixel corner: the
    # rasterised circles then come out mirror-symmetric.
    sx = round(CX * size) - CX * size
    sy = round(CY * size) - CY * size

    def unit(px, py):
        return (px + 0.5 - sx) / size, (py + 0.5 - sy) / size

    base = [[base_region(*unit(px, py)) for px in range(size)] for py in range(size)]

    def at(px, py):
        if 0 <= px < size and 0 <= py < size:
            return base[py][px]
        return NONE

    out = []
    for py in range(size):
        row = []
        for px in range(size):
            reg = base[py][px]
            near = {at(px + dx, py + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}
            if reg == TAIL and near - {TAIL}:
                reg = TAIL_EDGE     # the tail lies on top and carries its own outline
            elif reg == RING and near & {NONE, FACE}:
                reg = EDGE
            elif reg == RING and shine:
                x, y = unit(px, py)
                ang = math.degrees(math.atan2(y - CY, x - CX))
                r = math.hypot(x - CX, y - CY)
                mid = (R_OUT + R_IN) / 2
                if -165 < ang < -105 and abs(r - mid) < 1.0 / size:
                    reg = SHINE
            row.append(reg)
        out.append(row)
    return out


# 16x16 is drawn by hand: at this size the sampled circles wobble, and a
# pixel map puts the tail on a clean two-to-one staircase.
#   . clear   # ring outline   b ring   s shine   w face   r tail   % tail outline
ICON16 = """
................
.....####.......
...##bbbb##.....
..#bsbbbbbb#....
.#bsb####bbb#...
.#sb#wwww#bb#...
#bb#wwwwww#bb#..
#bb#wwwwww#bb#..
#bb#www%%w#bb#..
#bb#ww%rr%%bb#..
.#bb#w%rrrr%%...
.#bbb##%%rrrr%%.
..#bbbbbb%%rrrr%
...##bbbb##%%rr%
.....####....%%.
................
"""


def parse_map(text):
    key = {".": NONE, "#": EDGE, "b": RING, "s": SHINE, "w": FACE, "r": TAIL,
           "%": TAIL_EDGE}
    rows = [[key[ch] for ch in line] for line in text.split()]
    assert all(len(row) == len(rows) for row in rows), "pixel map is not square"
    return rows


COLOUR16 = {EDGE: BLACK, TAIL_EDGE: BLACK, RING: BLUE, FACE: WHITE, TAIL: RED, SHINE: AQUA}
# In black and white the ring is solid and the tail's outline turns white,
# which is what keeps the tail readable where it crosses the ring.
MONO = {EDGE: 0, TAIL_EDGE: 1, RING: 0, FACE: 1, TAIL: 0, SHINE: 0}


def to_indices(regions, table):
    """Palette index rows and an opacity mask from a region map."""
    pix = [[table[r] if r != NONE else 0 for r in row] for row in regions]
    mask = [[r != NONE for r in row] for row in regions]
    return pix, mask


def _pack_rows(rows, bpp):
    """Bottom-up rows of packed pixels, each padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        bits = 0
        nbits = 0
        line = bytearray()
        for v in row:
            bits = (bits << bpp) | v
            nbits += bpp
            if nbits == 8:
                line.append(bits)
                bits = nbits = 0
        if nbits:
            line.append(bits << (8 - nbits))
        while len(line) % 4:
            line.append(0)
        out.extend(line)
    return bytes(out)


def icon_image(pix, mask, bpp, palette):
    h = len(pix)
    w = len(pix[0])
    xor = _pack_rows(pix, bpp)
    andm = _pack_rows([[0 if m else 1 for m in row] for row in mask], 1)
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0,
                         len(xor) + len(andm), 0, 0, 0, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    return header + pal + xor + andm


def ico_bytes(images):
    """images: list of (width, height, colour count, bpp, data)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for w, h, colours, bpp, data in images:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, colours % 256, 0, 1, bpp,
                           len(data), offset)
        offset += len(data)
    for *_, data in images:
        out += data
    return out


# --------------------------------------------------------------------------
# About-box glyph: 24-bit BMP on the button face colour, which the button
# keys out as transparent.  Hard pixel edges, because a soft edge blended
# towards grey leaves a halo wherever the face is not exactly that grey.

FACE_GREY = (0xC0, 0xC0, 0xC0)
GLYPH_W, GLYPH_H = 35, 36
GLYPH_SIZE = 33


def render_glyph():
    regions = pixel_regions(GLYPH_SIZE)
    used = [(px, py) for py, row in enumerate(regions)
            for px, reg in enumerate(row) if reg != NONE]
    x0 = min(px for px, _ in used)
    x1 = max(px for px, _ in used)
    y0 = min(py for _, py in used)
    y1 = max(py for _, py in used)
    # Centre the drawn pixels, not the box they were drawn in.
    ox = (GLYPH_W - (x1 - x0 + 1)) // 2 - x0
    oy = (GLYPH_H - (y1 - y0 + 1)) // 2 - y0
    rows = [[FACE_GREY] * GLYPH_W for _ in range(GLYPH_H)]
    for px, py in used:
        reg = regions[py][px]
        if reg == TAIL_EDGE:
            reg = EDGE
        c = shade(reg, (px + 0.5) / GLYPH_SIZE, (py + 0.5) / GLYPH_SIZE)
        c = tuple(int(round(v)) for v in c)
        # An emblem pixel in the key colour would be punched out.
        assert c != FACE_GREY
        rows[py + oy][px + ox] = c
    assert rows[-1][0] == FACE_GREY
    return rows


def bmp_bytes(rows):
    h = len(rows)
    w = len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 0, 0, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    return head + info + bytes(data)


def hex_lines(data):
    text = data.hex().upper()
    return "".join(text[i:i + 64] + "\n" for i in range(0, len(text), 64))


# --------------------------------------------------------------------------

def build_icon():
    p32, m32 = to_indices(pixel_regions(32), COLOUR16)
    q32, n32 = to_indices(pixel_regions(32, shine=False), MONO)
    p16, m16 = to_indices(parse_map(ICON16), COLOUR16)
    return ico_bytes([
        (32, 32, 16, 4, icon_image(p32, m32, 4, VGA)),
        (32, 32, 2, 1, icon_image(q32, n32, 1, [(0, 0, 0), (255, 255, 255)])),
        (16, 16, 16, 4, icon_image(p16, m16, 4, VGA)),
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", type=Path, default=RESOURCES,
                        help="folder to write into (default: the resources folder)")
    out = parser.parse_args().out

    ico = build_icon()
    # Window description files embed the icon as-is, and their format fixes
    # its size.
    assert len(ico) == 1398, len(ico)
    bmp = bmp_bytes(render_glyph())

    (out / "icons").mkdir(parents=True, exist_ok=True)
    (out / "quelt.ico").write_bytes(ico)
    (out / "about_glyph.bmp").write_bytes(bmp)
    for size in PNG_SIZES:
        (out / "icons" / f"quelt-{size}.png").write_bytes(png_bytes(render_rgba(size)))
    (out / "icon_hex.txt").write_text(hex_lines(ico), encoding="ascii", newline="\n")
    (out / "glyph_hex.txt").write_text(hex_lines(struct.pack("<I", len(bmp)) + bmp),
                                       encoding="ascii", newline="\n")


if __name__ == "__main__":
    main()
