#!/usr/bin/env python3
"""Writes the column module's dialog templates beside this script: 186 (重连, the connection
distance of the rebar editor's reconnection) and 215 (修改标高, the elevation range of a detail
collection). Run it again after changing a layout; the files are committed."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools"))
from dialog_templates import template, write_beside  # noqa: E402

WS_POPUP, WS_CHILD, WS_VISIBLE, WS_CAPTION, WS_SYSMENU = 0x80000000, 0x40000000, 0x10000000, 0x00C00000, 0x00080000
WS_TABSTOP, WS_VSCROLL = 0x00010000, 0x00200000
DS_MODALFRAME, DS_SETFONT = 0x80, 0x40
BS_PUSHBUTTON, BS_DEFPUSHBUTTON = 0, 1
CBS_DROPDOWN, CBS_AUTOHSCROLL = 2, 0x40
ES_AUTOHSCROLL, WS_BORDER = 0x80, 0x00800000
BUTTON, EDIT, STATIC, COMBOBOX = 0x80, 0x81, 0x82, 0x85
CHILD = WS_CHILD | WS_VISIBLE
MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT


def label(rect, caption):
    return (CHILD, rect, 0xFFFF, STATIC, caption)


def editable_list(rect, item_id):
    return (CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, rect, item_id, COMBOBOX, "")


RECONNECT = template((159, 57), [
    (CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, (15, 35, 50, 14), 1002, BUTTON, "确定"),
    (CHILD | WS_TABSTOP | BS_PUSHBUTTON, (87, 35, 50, 14), 2, BUTTON, "取消"),
    label((19, 14, 41, 8), "连通长度："),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, (62, 11, 70, 14), 1001, EDIT, ""),
], 8, "MS Shell Dlg", MODAL, "重连")

MODIFY_ELEVATION = template((160, 70), [
    label((12, 11, 30, 10), "止标高"),
    editable_list((45, 9, 100, 80), 1019),
    label((12, 29, 30, 10), "起标高"),
    editable_list((45, 27, 100, 80), 1018),
    (CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, (30, 50, 40, 14), 1, BUTTON, "确定"),
    (CHILD | WS_TABSTOP | BS_PUSHBUTTON, (90, 50, 40, 14), 2, BUTTON, "取消"),
], 8, "MS Shell Dlg", MODAL, "修改标高")

if __name__ == "__main__":
    write_beside(__file__, {
        "reconnect_186.dlg": RECONNECT,
        "modify_elevation_215.dlg": MODIFY_ELEVATION,
    })
