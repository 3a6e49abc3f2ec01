#!/usr/bin/env python3
"""Draws the host's ribbon pictures: strips of square images on the transparent colour
magenta, each a simple pictogram (a shape in a colour, both chosen by the image's index),
and the application button. Run it again after changing the counts; it writes the .bmp
files beside itself."""
import math
import os
import struct

MAGENTA = (255, 0, 255)
COLOURS = [(32, 96, 176), (200, 72, 40), (40, 150, 70), (150, 60, 170), (30, 150, 160), (210, 150, 20),
           (90, 90, 90)]
SHAPES = ["frame", "disc", "triangle", "cross", "diamond", "grid", "arrow", "bars"]


def inside(shape, x, y, n):
    """Whether the pixel centre (x, y) of an n-square cell lies in the shape."""
    c = (n - 1) / 2.0
    u, v = (x - c) / (n / 2.0), (y - c) / (n / 2.0)  # -1..1
    edge = 2.0 / n  # one pixel in these units
    if shape == "frame":
        return max(abs(u), abs(v)) <= 0.8 and max(abs(u), abs(v)) >= 0.8 - 3 * edge
    if shape == "disc":
        return u * u + v * v <= 0.62
    if shape == "triangle":
        return v <= 0.75 and v >= -0.75 and abs(u) <= (v + 0.75) / 1.5 * 0.85
    if shape == "cross":
        return (abs(u) <= 0.22 and abs(v) <= 0.8) or (abs(v) <= 0.22 and abs(u) <= 0.8)
    if shape == "diamond":
        return abs(u) + abs(v) <= 0.85
    if shape == "grid":
        on_line = any(abs(u - g) <= 1.5 * edge for g in (-0.6, 0.0, 0.6)) or any(
            abs(v - g) <= 1.5 * edge for g in (-0.6, 0.0, 0.6))
        return on_line and abs(u) <= 0.75 and abs(v) <= 0.75
    if shape == "arrow":
        return (abs(v) <= 0.18 and -0.8 <= u <= 0.2) or (u >= 0.0 and u <= 0.8 and abs(v) <= (0.8 - u) * 0.9)
    if shape == "bars":
        return any(abs(u - b) <= 0.18 and v >= 0.8 - h for b, h in ((-0.55, 0.8), (0.0, 1.3), (0.55, 1.6))) and v <= 0.8
    return False


def picture(index, n):
    shape = SHAPES[index % len(SHAPES)]
    colour = COLOURS[(index // len(SHAPES) + index) % len(COLOURS)]
    dark = tuple(max(0, c - 60) for c in colour)
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            if inside(shape, x, y, n):
                # a little shading from top to bottom
                t = y / max(1, n - 1)
                row.append(tuple(int(a * (1 - t) + b * t) for a, b in zip(colour, dark)))
            else:
                row.append(MAGENTA)
        rows.append(row)
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def strip(path, count, n, offset=0):
    cells = [picture(i + offset, n) for i in range(count)]
    rows = [sum((cell[y] for cell in cells), []) for y in range(n)]
    write_bmp(path, rows)


def application_button(path, n=32):
    """A blue rounded square with a white storey outline: the program's mark."""
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            cx, cy = x - (n - 1) / 2.0, y - (n - 1) / 2.0
            r = math.hypot(max(0.0, abs(cx) - 9), max(0.0, abs(cy) - 9))
            if r > 6:
                row.append(MAGENTA)
                continue
            white = (abs(cx) <= 9 and abs(cy) <= 9) and (
                abs(abs(cy) - 8) <= 1 or abs(cy) <= 1 or abs(abs(cx) - 8) <= 1)
            row.append((255, 255, 255) if white else (28, 84, 160))
        rows.append(row)
    write_bmp(path, rows)


def program_mark(n):
    """The program's mark at n pixels: the application button's rounded square and storey
    outline, scaled, as (r, g, b, a) rows with a transparent outside."""
    k = n / 32.0
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            cx, cy = (x - (n - 1) / 2.0) / k, (y - (n - 1) / 2.0) / k
            r = math.hypot(max(0.0, abs(cx) - 9), max(0.0, abs(cy) - 9))
            if r > 6:
                row.append((0, 0, 0, 0))
                continue
            white = (abs(cx) <= 9 and abs(cy) <= 9) and (
                abs(abs(cy) - 8) <= 1 or abs(cy) <= 1 or abs(abs(cx) - 8) <= 1)
            row.append((255, 255, 255, 255) if white else (28, 84, 160, 255))
        rows.append(row)
    return rows


def write_ico(path, sizes):
    """An .ico of 32-bit pictures with straight alpha (and the AND mask the format asks for)."""
    pictures = []
    for n in sizes:
        rows = program_mark(n)
        colour = bytearray()
        mask = bytearray()
        mask_stride = ((n + 31) // 32) * 4
        for row in reversed(rows):  # bottom-up
            bits = bytearray(mask_stride)
            for x, (r, g, b, a) in enumerate(row):
                colour += bytes((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
        pictures.append((n, info + colour + mask))
    data = struct.pack("<HHH", 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    for n, body in pictures:
        data += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    for _, body in pictures:
        data += body
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    strip(os.path.join(here, "ribbon_small.bmp"), 44, 16)          # 110: the categories' small pictures
    strip(os.path.join(here, "ribbon_large.bmp"), 11, 32)          # 114: large pictures of "开始" and the menu
    strip(os.path.join(here, "ribbon_tools_large.bmp"), 5, 32, 3)  # 111: large pictures of "工具"
    strip(os.path.join(here, "main_small.bmp"), 11, 16, 5)         # 324: small pictures of the menu
    application_button(os.path.join(here, "application_button.bmp"))  # 372
    # 325: the report toolbars' pictures (1 打印, 2 导出Excel文件, 10 撤销 among them) and the
    # toolbar block that names its one resource button (version, image size, count, ids): the
    # project settings of the floor pane, which the report forms replace by their own buttons.
    strip(os.path.join(here, "report_toolbar.bmp"), 11, 16, 20)
    with open(os.path.join(here, "report_toolbar.bin"), "wb") as f:
        f.write(struct.pack("<HHHHH", 1, 16, 16, 1, 32801))
    # 128: the program's icon (the report forms' small icon, the about box's picture).
    write_ico(os.path.join(here, "program.ico"), (16, 32, 48))
