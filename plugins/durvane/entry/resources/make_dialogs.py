#!/usr/bin/env python3
"""Writes the wall module's dialog templates beside this script: 136 (重连, the distance of the
rebar editing form's reconnection). Run it again after changing a layout; the files are
committed."""
import pathlib
import struct

WS_POPUP, WS_CHILD, WS_VISIBLE, WS_CAPTION, WS_SYSMENU = 0x80000000, 0x40000000, 0x10000000, 0x00C00000, 0x00080000
WS_TABSTOP, WS_BORDER = 0x00010000, 0x00800000
DS_MODALFRAME, DS_SETFONT = 0x80, 0x40
BS_PUSHBUTTON, BS_DEFPUSHBUTTON = 0, 1
ES_AUTOHSCROLL = 0x80
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
CHILD = WS_CHILD | WS_VISIBLE
MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT


def text(s):
    return s.encode("utf-16-le") + b"\0\0"


def template(size, items, point, face, style, caption):
    out = bytearray(struct.pack("<IIHhhhh", style, 0, len(items), 0, 0, *size))
    out += struct.pack("<HH", 0, 0) + text(caption) + struct.pack("<H", point) + text(face)
    for item_style, rect, item_id, cls, item_caption in items:
        while len(out) % 4:
            out += b"\0"
        out += struct.pack("<IIhhhhH", item_style, 0, *rect, item_id)
        out += struct.pack("<HH", 0xFFFF, cls) + text(item_caption) + struct.pack("<H", 0)
    return bytes(out)


RECONNECT = template((159, 57), [
    (CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, (15, 35, 50, 14), 1008, BUTTON, "确定"),
    (CHILD | WS_TABSTOP | BS_PUSHBUTTON, (87, 35, 50, 14), 2, BUTTON, "取消"),
    (CHILD, (19, 14, 41, 8), 0xFFFF, STATIC, "连通长度："),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, (62, 11, 70, 14), 1002, EDIT, ""),
], 8, "MS Shell Dlg", MODAL, "重连")

if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    (here / "reconnect_136.dlg").write_bytes(RECONNECT)
