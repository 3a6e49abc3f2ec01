#!/usr/bin/env python3
"""Draws the beam formwork module's five small ribbon pictures and writes its dialog template
1006 (the beam drawing panel) beside this script. Run it again after changing a picture or
the layout; the files are committed. Picture 102 is a 24-bit bitmap on white (the ribbon takes
the top-left pixel as the transparent key); 103 to 106 are 32-bit bitmaps whose background is
fully transparent."""
import pathlib
import struct

WHITE = (255, 255, 255)

# id: (bits, colour, shape)
PICTURES = {
    102: (24, (210, 150, 20), "arc"),      # 转换
    103: (32, (90, 90, 90), "align"),      # 边对齐
    104: (32, (32, 96, 176), "join"),      # 连接
    105: (32, (200, 72, 40), "break"),     # 打断
    106: (32, (40, 150, 70), "beam"),      # 绘制梁
}
SIZE = 16


def inside(shape, u, v):
    """Whether the point (u, v), both -1..1 across the cell, lies in the pictogram."""
    if shape == "beam":
        return abs(v) <= 0.25 and abs(u) <= 0.85 or (abs(abs(u) - 0.7) <= 0.15 and abs(v) <= 0.65)
    if shape == "align":
        return abs(u + 0.7) <= 0.15 or (abs(v) <= 0.3 and -0.5 <= u <= 0.85)
    if shape == "join":
        return abs(v) <= 0.25 and abs(u) <= 0.85 and not (abs(u) <= 0.12 and abs(v) <= 0.12)
    if shape == "break":
        return abs(v) <= 0.25 and 0.2 <= abs(u) <= 0.85
    if shape == "arc":
        r = (u * u + (v - 0.8) ** 2) ** 0.5
        return abs(r - 1.2) <= 0.25 and v <= 0.6
    return False


def picture(colour, shape):
    """Rows top-down of (r, g, b) or None for the background."""
    rows = []
    for y in range(SIZE):
        c = (SIZE - 1) / 2.0
        rows.append([colour if inside(shape, (x - c) / (SIZE / 2.0), (y - c) / (SIZE / 2.0)) else None
                     for x in range(SIZE)])
    return rows


def bmp(rows, bits):
    height, width = len(rows), len(rows[0])
    stride = (width * bits // 8 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for p in row:
            r, g, b = p if p is not None else WHITE
            line += bytes((b, g, r)) if bits == 24 else bytes((b, g, r, 255 if p is not None else 0))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


WS_CHILD, WS_VISIBLE, WS_TABSTOP = 0x40000000, 0x10000000, 0x00010000
DS_SETFONT, DS_CONTROL = 0x40, 0x400
BS_PUSHBUTTON, BS_GROUPBOX = 0, 7
BUTTON = 0x80
CHILD = WS_CHILD | WS_VISIBLE


def text(s):
    return s.encode("utf-16-le") + b"\0\0"


def template(size, items, point, face):
    out = bytearray(struct.pack("<IIHhhhh", WS_CHILD | DS_SETFONT | DS_CONTROL, 0, len(items), 0, 0, *size))
    out += struct.pack("<HH", 0, 0) + text("") + struct.pack("<H", point) + text(face)
    for style, rect, item_id, cls, caption in items:
        while len(out) % 4:
            out += b"\0"
        out += struct.pack("<IIhhhhH", style, 0, *rect, item_id)
        out += struct.pack("<HH", 0xFFFF, cls) + text(caption) + struct.pack("<H", 0)
    return bytes(out)


def button(rect, item_id, caption):
    return (CHILD | WS_TABSTOP | BS_PUSHBUTTON, rect, item_id, BUTTON, caption)


DRAW_BEAM_PANEL = template((218, 320), [
    (CHILD | BS_GROUPBOX, (5, 5, 208, 58), 1011, BUTTON, "梁"),
    button((12, 18, 94, 16), 1007, "梁边线"),
    button((111, 18, 94, 16), 1008, "集中标注"),
    button((12, 40, 94, 16), 1009, "自动识别"),
    button((111, 40, 94, 16), 1010, "拾取绘制"),
], 8, "MS Shell Dlg")

if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    for picture_id, (bits, colour, shape) in PICTURES.items():
        (here / f"ribbon_{picture_id}.bmp").write_bytes(bmp(picture(colour, shape), bits))
    (here / "draw_beam_panel.dlg").write_bytes(DRAW_BEAM_PANEL)
    with open(here / "zelmont.resources", "w", encoding="utf-8") as script:
        script.write("# The beam formwork module's resources (quarnel-rc script), written by make_resources.py:\n"
                     "# the ribbon pictures and the beam drawing panel.\n")
        for picture_id in sorted(PICTURES):
            script.write(f"BITMAP {picture_id} ribbon_{picture_id}.bmp\n")
        script.write("DIALOG 1006 draw_beam_panel.dlg\n")
