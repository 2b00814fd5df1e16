#!/usr/bin/env python3
"""Writes the program's icon, tool-bar pictures and button glyphs into app/res/.

The outputs are committed; run this only to change them.
"""
import math
import struct
import sys
from pathlib import Path

OUT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "app" / "res")
MAGENTA = (255, 0, 255)  # the image list's transparent colour


def bmp24(pixels, w, h):
    """A bottom-up 24-bit BMP file; pixels[y][x] = (r, g, b), top row first."""
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in reversed(range(h)):
        line = bytearray()
        for x in range(w):
            r, g, b = pixels[y][x]
            line += bytes((b, g, r))
        line += b"\0" * (row - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


# The sixteen standard colours, indexed by the hexadecimal digits of a glyph; "." is transparent.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), MAGENTA,
           (0, 255, 255), (255, 255, 255)]

DISKETTE = """
................
.00000000000000.
.040FFFFFFFF080.
.040F777777F000.
.040FFFFFFFF040.
.040F777777F040.
.040FFFFFFFF040.
.04400000000440.
.04444444444440.
.04400000000040.
.04408888800840.
.04408888800840.
.04408888800840.
.04408888888840.
..0000000000000.
................
"""

LETTER_I = """
......0000......
.....0BBBB0.....
.....0BBBB0.....
......0000......
................
....0000000.....
....0BBBBB0.....
....000BBB0.....
......0BBB0.....
......0BBB0.....
......0BBB0.....
......0BBB0.....
....000BBB000...
....0BBBBBBB0...
....000000000...
................
"""


def bmp4(glyph):
    """A 16 by 16 BMP file of sixteen colours."""
    data = bytes.fromhex("".join(reversed(glyph.split())).replace(".", "%X" % PALETTE.index(MAGENTA)))
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 54 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, 4, 0, len(data), 2835, 2835, len(PALETTE), 0)
    return header + info + colours + data


def info_sign(size=16):
    px = [[MAGENTA] * size for _ in range(size)]
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            if math.hypot(x - c, y - c) <= size / 2 - 0.6:
                px[y][x] = (0, 64, 200)
    for y in (3, 4):
        for x in (7, 8):
            px[y][x] = (255, 255, 255)
    for y in range(6, 13):
        for x in (7, 8):
            px[y][x] = (255, 255, 255)
    for x in (6, 7, 8, 9):
        px[12][x] = (255, 255, 255)
    px[6][6] = (255, 255, 255)
    return px


def minimise_bar(size=16):
    px = [[MAGENTA] * size for _ in range(size)]
    for y in (11, 12):
        for x in range(3, 13):
            px[y][x] = (0, 0, 0)
    return px


def icon_image(size):
    """32-bit BGRA icon image: a dark screen with a red and a blue traffic curve."""
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            edge = x in (0, size - 1) or y in (0, size - 1)
            px[y][x] = (40, 40, 40, 255) if edge else (250, 250, 250, 255)
    half = size // 2
    for x in range(1, size - 1):
        up = int((0.55 + 0.4 * math.sin(x * 0.7)) * (half - 2))
        down = int((0.5 + 0.4 * math.cos(x * 0.5)) * (half - 2))
        for y in range(half - up, half):
            px[y][x] = (220, 30, 30, 255)
        for y in range(half, half + down):
            px[y][x] = (30, 30, 220, 255)
    # bottom-up BGRA rows, then an all-zero AND mask (alpha decides)
    data = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = px[y][x]
            data += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    data += b"\0" * (mask_row * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(data), 0, 0, 0, 0)
    return info + bytes(data)


def ico(sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, img in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    return out + b"".join(images)


OUT.mkdir(parents=True, exist_ok=True)
(OUT / "Sorv.ico").write_bytes(ico([16, 32]))
(OUT / "Info.bmp").write_bytes(bmp24(info_sign(), 16, 16))
(OUT / "Tray.bmp").write_bytes(bmp24(minimise_bar(), 16, 16))
(OUT / "Save.bmp").write_bytes(bmp4(DISKETTE))
(OUT / "About.bmp").write_bytes(bmp4(LETTER_I))
