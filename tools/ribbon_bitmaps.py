#!/usr/bin/env python3
"""Draws a module's ribbon pictures from a list of picture lines and writes them as bitmaps
beside the list. Run it again after changing a line; the bitmaps are committed.

    tools/ribbon_bitmaps.py plugins/<module>/entry/resources/pictures.txt

Each line of the list: id, size in pixels, colour as r,g,b, shape name, and an optional
remark after '#'. A picture is a 24-bit bitmap "ribbon_<id>.bmp" on white, which the ribbon
takes as transparent (the top-left pixel is the key). Shapes are drawn from a few simple
strokes in a cell whose coordinates run from -1 to 1 across and down."""
import math
import pathlib
import struct
import sys

WHITE = (255, 255, 255)


def near_segment(u, v, a, b, width):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / length2))
    px, py = ax + t * dx, ay + t * dy
    return (u - px) ** 2 + (v - py) ** 2 <= width * width


def polyline(u, v, points, width=0.12):
    return any(near_segment(u, v, points[i], points[i + 1], width) for i in range(len(points) - 1))


def box(u, v, x0, y0, x1, y1):
    return x0 <= u <= x1 and y0 <= v <= y1


# Each shape answers whether the point (u, v) of the cell is inked.
SHAPES = {
    # a wall in plan: a long band with its end faces
    "wall": lambda u, v: box(u, v, -0.85, -0.3, 0.85, 0.3) and not box(u, v, -0.65, -0.1, 0.65, 0.1),
    # a wall band with a magnifier's ring over it
    "recognise": lambda u, v: box(u, v, -0.85, 0.3, 0.85, 0.6)
    or abs(math.hypot(u + 0.1, v + 0.25) - 0.45) <= 0.12
    or near_segment(u, v, (0.25, 0.05), (0.75, -0.55), 0.12),
    # two arrows pointing at each other across a wall band: inner and outer swapped
    "swap": lambda u, v: box(u, v, -0.85, -0.12, 0.85, 0.12)
    or polyline(u, v, [(-0.5, -0.8), (-0.5, -0.3)]) or polyline(u, v, [(-0.75, -0.5), (-0.5, -0.25), (-0.25, -0.5)])
    or polyline(u, v, [(0.5, 0.8), (0.5, 0.3)]) or polyline(u, v, [(0.25, 0.5), (0.5, 0.25), (0.75, 0.5)]),
    # a wall seen from the side with a cap across its top
    "cap": lambda u, v: box(u, v, -0.35, -0.35, 0.35, 0.9) or box(u, v, -0.8, -0.75, 0.8, -0.45),
    # one bar running through where two met
    "through": lambda u, v: box(u, v, -0.9, -0.1, 0.9, 0.1) or box(u, v, -0.08, -0.55, 0.08, 0.55),
    # a wall band bent into an arc
    "arc": lambda u, v: abs(math.hypot(u, v - 0.9) - 1.15) <= 0.2 and v <= 0.75,
    # two walls meeting at a corner
    "corner": lambda u, v: box(u, v, -0.75, -0.75, -0.35, 0.85) or box(u, v, -0.75, 0.45, 0.85, 0.85),
    # a steel plate standing in a slab, with its folds
    "plate": lambda u, v: box(u, v, -0.9, 0.45, 0.9, 0.75) or polyline(u, v, [(0.0, 0.45), (0.0, -0.2), (-0.35, -0.45), (0.35, -0.75)]),
}


def picture(size, colour, shape):
    """Rows top-down of (r, g, b) or None for the background."""
    inked = SHAPES[shape]
    c = (size - 1) / 2.0
    return [[colour if inked((x - c) / (size / 2.0), (y - c) / (size / 2.0)) else None for x in range(size)]
            for y in range(size)]


def bmp(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for p in row:
            r, g, b = p if p is not None else WHITE
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def main(listing):
    folder = listing.parent
    for line in listing.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        ident, size, colour, shape = line.split()
        rgb = tuple(int(c) for c in colour.split(","))
        rows = picture(int(size), rgb, shape)
        (folder / f"ribbon_{ident}.bmp").write_bytes(bmp(rows))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]))
