#!/usr/bin/env python3
"""Writes the probe modules' bitmaps: 8-bit palette BMPs with colours that tests can recognise."""
import struct
import sys


def write_bmp(path, width, height, pixel):
    colours = []
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            c = pixel(x, y)
            if c not in colours:
                colours.append(c)
            row.append(colours.index(c))
        rows.append(row)
    stride = (width + 3) & ~3
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)
    palette += b"\0" * (4 * (256 - len(colours)))
    data = b"".join(bytes(row) + b"\0" * (stride - width) for row in reversed(rows))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + data)


def write_bmp24_with_table(path, width, height, pixel, table):
    """A 24-bit BMP that carries a colour table (biClrUsed entries) its pixels do not use."""
    stride = (3 * width + 3) & ~3
    data = b"".join(
        b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in (pixel(x, y) for x in range(width)))
        + b"\0" * (stride - 3 * width)
        for y in reversed(range(height)))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in table)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, len(table), 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + data)


out = sys.argv[1] if len(sys.argv) > 1 else "."
# background 64 x 48: a blue-grey face with a pure black 8 x 8 square at the top left
write_bmp(f"{out}/100.bmp", 64, 48, lambda x, y: (0, 0, 0) if x < 8 and y < 8 else (10, 20, 30))
# slider 8 x 8: blue with black corners
write_bmp(f"{out}/200.bmp", 8, 8, lambda x, y: (0, 0, 0) if (x in (0, 7) and y in (0, 7)) else (0, 0, 200))
# icon images 0 and 1: red, green
write_bmp(f"{out}/300.bmp", 8, 8, lambda x, y: (200, 0, 0))
write_bmp(f"{out}/303.bmp", 8, 8, lambda x, y: (0, 200, 0))
# strip of twelve 8 x 8 frames, frame k in red level 20k + 5, and its window
write_bmp(f"{out}/400.bmp", 96, 8, lambda x, y: ((x // 8) * 20 + 5, 1, 1))
write_bmp(f"{out}/403.bmp", 8, 8, lambda x, y: (1, 1, 1))
# vertical tape 4 x 16 (black over white) and its 4 x 8 window
write_bmp(f"{out}/500.bmp", 4, 16, lambda x, y: (0, 0, 0) if y < 8 else (255, 255, 255))
write_bmp(f"{out}/503.bmp", 4, 8, lambda x, y: (1, 1, 1))
# 24-bit 8 x 8 with a four-colour table before its pixels: green, its top-left pixel (12, 34, 56)
write_bmp24_with_table(f"{out}/600.bmp", 8, 8, lambda x, y: (12, 34, 56) if x == 0 and y == 0 else (0, 200, 0),
                       [(255, 0, 255)] * 4)
# a background 1 wide and 8192 high
write_bmp(f"{out}/tall.bmp", 1, 8192, lambda x, y: (10, 20, 30))
