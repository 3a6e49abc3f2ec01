#!/usr/bin/env python3
"""Writes the beam formwork module's dialog template 1006 (the beam drawing panel) beside this
script. Run it again after changing the layout; the file is committed. The ribbon pictures
are drawn by tools/ribbon_bitmaps.py from pictures.txt."""
import pathlib
import struct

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
    (here / "draw_beam_panel.dlg").write_bytes(DRAW_BEAM_PANEL)
