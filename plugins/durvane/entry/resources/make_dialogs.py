#!/usr/bin/env python3
"""Writes the wall module's dialog templates beside this script: 136 (重连, the distance of the
rebar editing form's reconnection). Run it again after changing a layout; the files are
committed."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools"))
from dialog_templates import template, write_beside  # noqa: E402

WS_POPUP, WS_CHILD, WS_VISIBLE, WS_CAPTION, WS_SYSMENU = 0x80000000, 0x40000000, 0x10000000, 0x00C00000, 0x00080000
WS_TABSTOP, WS_BORDER = 0x00010000, 0x00800000
DS_MODALFRAME, DS_SETFONT = 0x80, 0x40
BS_PUSHBUTTON, BS_DEFPUSHBUTTON = 0, 1
ES_AUTOHSCROLL = 0x80
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
CHILD = WS_CHILD | WS_VISIBLE
MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT


RECONNECT = template((159, 57), [
    (CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, (15, 35, 50, 14), 1008, BUTTON, "确定"),
    (CHILD | WS_TABSTOP | BS_PUSHBUTTON, (87, 35, 50, 14), 2, BUTTON, "取消"),
    (CHILD, (19, 14, 41, 8), 0xFFFF, STATIC, "连通长度："),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, (62, 11, 70, 14), 1002, EDIT, ""),
], 8, "MS Shell Dlg", MODAL, "重连")

if __name__ == "__main__":
    write_beside(__file__, {
        "reconnect_136.dlg": RECONNECT,
    })
