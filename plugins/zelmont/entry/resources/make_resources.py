#!/usr/bin/env python3
"""Writes the beam formwork module's dialog template 1006 (the beam drawing panel) beside this
script. Run it again after changing the layout; the file is committed. The ribbon pictures
are drawn by tools/ribbon_bitmaps.py from pictures.txt."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools"))
from dialog_templates import template, write_beside  # noqa: E402

WS_CHILD, WS_VISIBLE, WS_TABSTOP = 0x40000000, 0x10000000, 0x00010000
DS_SETFONT, DS_CONTROL = 0x40, 0x400
BS_PUSHBUTTON, BS_GROUPBOX = 0, 7
BUTTON = 0x80
CHILD = WS_CHILD | WS_VISIBLE
PANEL = WS_CHILD | DS_SETFONT | DS_CONTROL


def button(rect, item_id, caption):
    return (CHILD | WS_TABSTOP | BS_PUSHBUTTON, rect, item_id, BUTTON, caption)


DRAW_BEAM_PANEL = template((218, 320), [
    (CHILD | BS_GROUPBOX, (5, 5, 208, 58), 1011, BUTTON, "梁"),
    button((12, 18, 94, 16), 1007, "梁边线"),
    button((111, 18, 94, 16), 1008, "集中标注"),
    button((12, 40, 94, 16), 1009, "自动识别"),
    button((111, 40, 94, 16), 1010, "拾取绘制"),
], 8, "MS Shell Dlg", PANEL)

if __name__ == "__main__":
    write_beside(__file__, {
        "draw_beam_panel.dlg": DRAW_BEAM_PANEL,
    })
