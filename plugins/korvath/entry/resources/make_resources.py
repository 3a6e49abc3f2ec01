#!/usr/bin/env python3
"""Writes the beam module's dialog template 115 (the beam drawing panel) beside this script.
Run it again after changing the layout; the file is committed. The ribbon pictures are drawn
by tools/ribbon_bitmaps.py from pictures.txt."""
import pathlib
import struct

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
    (here / "draw_beam_form.dlg").write_bytes(DRAW_BEAM_FORM)
