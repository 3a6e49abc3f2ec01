#!/usr/bin/env python3
"""Draws the beam module's ribbon pictures and writes its dialog template 115 (the beam drawing
panel) beside this script. Run it again after changing a picture or the layout; the files are
committed. Pictures: 24-bit bitmaps on white, which the ribbon takes as transparent (the
top-left pixel is the key); buttons that stand in a panel get 32 x 32, the items of a group's
drop-down 16 x 16."""
import pathlib
import struct

WHITE = (255, 255, 255)

# id: (size, colour, shape)
PICTURES = {
    136: (32, (32, 96, 176), "beam"),       # 绘制梁
    137: (32, (150, 60, 170), "table"),     # LL表
    138: (32, (40, 150, 70), "table"),      # 腰筋表, 箍筋表, 屋面板
    139: (32, (200, 72, 40), "footing"),    # 独立基础
    157: (32, (210, 150, 20), "strip"),     # 条形基础
    158: (16, (200, 72, 40), "break"),      # 打断
    159: (16, (32, 96, 176), "join"),       # 连接
    160: (16, (30, 150, 160), "hanger"),    # 吊箍
    161: (16, (150, 60, 170), "hanger"),    # 吊筋
    162: (16, (90, 90, 90), "align"),       # 边对齐
    163: (16, (40, 150, 70), "text"),       # 原位
    167: (16, (200, 72, 40), "cross"),      # 清空
    168: (16, (32, 96, 176), "copy"),       # 匹配
    169: (32, (30, 150, 160), "bar"),       # 自由画
    170: (32, (150, 60, 170), "pile"),      # 承台基础
    172: (32, (200, 72, 40), "beam"),       # 拾取绘制
    173: (32, (210, 150, 20), "roof"),      # 绘制屋面
    200: (32, (90, 90, 90), "text"),        # 梁编号
    201: (32, (32, 96, 176), "arc"),        # 绘制弧梁
    202: (16, (210, 150, 20), "arc"),       # 转换
    205: (32, (40, 150, 70), "sheet"),      # 排布图
    225: (32, (30, 150, 160), "haunch"),    # 水平腋
    226: (16, (150, 60, 170), "copy"),      # 引用
}


def inside(shape, u, v, edge):
    """Whether the point (u, v), both -1..1 across the cell, lies in the pictogram."""
    if shape == "beam":
        return abs(v) <= 0.22 and abs(u) <= 0.85 or (abs(abs(u) - 0.7) <= 0.15 and abs(v) <= 0.6)
    if shape == "table":
        grid = any(abs(u - g) <= 1.5 * edge for g in (-0.75, -0.25, 0.25, 0.75)) or any(
            abs(v - g) <= 1.5 * edge for g in (-0.75, -0.25, 0.25, 0.75))
        return grid and abs(u) <= 0.76 and abs(v) <= 0.76 or (v <= -0.25 and v >= -0.75 and abs(u) <= 0.75)
    if shape == "footing":
        return (v >= 0.35 and v <= 0.75 and abs(u) <= 0.8) or (v >= -0.75 and v < 0.35 and abs(u) <= 0.25)
    if shape == "strip":
        return (v >= 0.3 and v <= 0.7 and abs(u) <= 0.85) or (v >= -0.1 and v < 0.3 and abs(u) <= 0.45)
    if shape == "break":
        return abs(v) <= 0.25 and 0.15 <= abs(u) <= 0.85
    if shape == "join":
        return abs(v) <= 0.25 and abs(u) <= 0.85 and not (abs(u) <= 0.1 and abs(v) <= 0.1)
    if shape == "hanger":
        return (abs(v + 0.6) <= 0.18 and abs(u) <= 0.85) or (abs(abs(u) - 0.35) <= 0.15 and -0.6 <= v <= 0.7) or (
            abs(v - 0.6) <= 0.15 and abs(u) <= 0.5)
    if shape == "align":
        return abs(u + 0.7) <= 0.15 or (abs(v) <= 0.3 and -0.55 <= u <= 0.8)
    if shape == "text":
        return (abs(v + 0.6) <= 0.15 and abs(u) <= 0.7) or (abs(u) <= 0.15 and -0.6 <= v <= 0.75)
    if shape == "cross":
        return abs(abs(u) - abs(v)) <= 0.2 and abs(u) <= 0.8
    if shape == "copy":
        a = max(abs(u + 0.2), abs(v + 0.2))
        b = max(abs(u - 0.2), abs(v - 0.2))
        return 0.45 <= a <= 0.6 or b <= 0.6 and b >= 0.45
    if shape == "bar":
        return abs(u + v) <= 0.22 and abs(u) <= 0.8 or (abs(v - 0.7) <= 0.15 and 0.4 <= u <= 0.85)
    if shape == "pile":
        return (v >= -0.75 and v <= -0.2 and abs(u) <= 0.8) or (abs(abs(u) - 0.45) <= 0.15 and -0.2 < v <= 0.85)
    if shape == "roof":
        return abs(v + abs(u) * 0.8 - 0.1) <= 0.2 and abs(u) <= 0.9 or (abs(abs(u) - 0.55) <= 0.12 and 0.0 <= v <= 0.8)
    if shape == "arc":
        r = (u * u + (v - 0.8) ** 2) ** 0.5
        return abs(r - 1.2) <= 0.22 and v <= 0.6
    if shape == "sheet":
        return max(abs(u), abs(v)) <= 0.8 and (max(abs(u), abs(v)) >= 0.8 - 2.5 * edge or abs(v - 0.1) <= 1.5 * edge
                                                  or abs(v + 0.35) <= 1.5 * edge)
    if shape == "haunch":
        return (abs(v) <= 0.2 and abs(u) <= 0.85) or (v > 0.2 and v <= 0.8 and abs(u) >= 0.3 + (v - 0.2) and abs(u) <= 0.85)
    return False


def picture(size, colour, shape):
    dark = tuple(max(0, c - 70) for c in colour)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            c = (size - 1) / 2.0
            u, v = (x - c) / (size / 2.0), (y - c) / (size / 2.0)
            if inside(shape, u, v, 2.0 / size):
                t = y / max(1, size - 1)
                row.append(tuple(int(a * (1 - t) + b * t) for a, b in zip(colour, dark)))
            else:
                row.append(WHITE)
        rows.append(row)
    return rows


def bmp(rows):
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
    return header + info + pixels


# ---- dialog 115 ----
WS_CHILD, WS_VISIBLE, WS_TABSTOP, WS_VSCROLL, WS_BORDER = 0x40000000, 0x10000000, 0x00010000, 0x00200000, 0x00800000
DS_SETFONT, DS_CONTROL = 0x40, 0x400
BS_PUSHBUTTON, BS_GROUPBOX = 0, 7
ES_MULTILINE, ES_AUTOVSCROLL, ES_AUTOHSCROLL, ES_WANTRETURN = 0x4, 0x40, 0x80, 0x1000
LBS_NOTIFY, LBS_NOINTEGRALHEIGHT = 0x1, 0x100
BUTTON, EDIT, LISTBOX = 0x80, 0x81, 0x83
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


DRAW_BEAM_FORM = template((145, 351), [
    (CHILD | BS_GROUPBOX, (7, 7, 124, 93), 1060, BUTTON, "绘制梁"),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN, (11, 17, 113, 62),
     1003, EDIT, ""),
    button((11, 82, 40, 14), 1058, "拾取标注"),
    button((54, 82, 36, 14), 1002, "绘制梁"),
    button((93, 82, 36, 14), 1004, "绘制梁模型"),
    (CHILD | BS_GROUPBOX, (7, 101, 131, 47), 1085, BUTTON, "识别梁"),
    button((14, 113, 36, 14), 1008, "梁边线"),
    button((53, 113, 36, 14), 1009, "集中标注"),
    button((91, 113, 44, 14), 1010, "吊筋吊箍"),
    button((15, 130, 50, 14), 1011, "自动识别"),
    button((79, 130, 50, 14), 1012, "识别梁模型"),
    (CHILD | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, (7, 151, 131, 193), 1062, LISTBOX,
     ""),
], 9, "Microsoft Sans Serif")

if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    for picture_id, (size, colour, shape) in PICTURES.items():
        (here / f"ribbon_{picture_id}.bmp").write_bytes(bmp(picture(size, colour, shape)))
    (here / "draw_beam_form.dlg").write_bytes(DRAW_BEAM_FORM)
    with open(here / "korvath.resources", "w", encoding="utf-8") as script:
        script.write("# The beam module's resources (quarnel-rc script), written by make_resources.py: the\n"
                     "# ribbon pictures and the beam drawing panel.\n")
        for picture_id in sorted(PICTURES):
            script.write(f"BITMAP {picture_id} ribbon_{picture_id}.bmp\n")
        script.write("DIALOG 115 draw_beam_form.dlg\n")
