#!/usr/bin/env python3
"""Writes the host's menu templates (MENUTEMPLATE bytes: version 0, header size 0, then the
items, texts in UTF-16LE, the last item of each list flagged MF_END).

list_popups.menu: the pop-ups of the quantity panes; index 0 "料表" (the rebar list's rows),
1 "图纸" and 2 "图纸2" (the drawing-sheet tree), 3 "查询" (copying a quantity table).
"""
import os
import struct

MF_POPUP, MF_END = 0x10, 0x80


def text(s):
    return s.encode("utf-16-le") + b"\0\0"


def items(entries):
    out = b""
    for i, (label, value) in enumerate(entries):
        last = MF_END if i == len(entries) - 1 else 0
        if isinstance(value, list):
            out += struct.pack("<H", MF_POPUP | last) + text(label) + items(value)
        else:
            out += struct.pack("<HH", last, value) + text(label)
    return out


def menu(entries):
    return struct.pack("<HH", 0, 0) + items(entries)


LIST_POPUPS = [
    ("料表", [("在下方添加行", 1), ("删除行", 2), ("锁定", 3), ("解锁", 4)]),
    ("图纸", [("删除", 32841), ("重命名", 32842), ("", 0), ("上移", 32858), ("下移", 32859)]),
    ("图纸2", [("关闭", 32843)]),
    ("查询", [("复制表", 32870)]),
]

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "list_popups.menu"), "wb") as f:
        f.write(menu(LIST_POPUPS))
