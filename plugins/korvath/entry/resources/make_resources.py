#!/usr/bin/env python3
"""Writes the beam module's dialog templates beside this script: 115 (the beam drawing panel) and
the rebar editor's 193 (梁重算), 196 (归并), 198 (辅助线) and 1086 (导出梁排布图设置).
Run it again after changing a layout; the files are committed. The ribbon pictures are drawn
by tools/ribbon_bitmaps.py from pictures.txt."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools"))
from dialog_templates import template, write_beside  # noqa: E402

# ---- dialog 115 ----
WS_CHILD, WS_VISIBLE, WS_TABSTOP, WS_VSCROLL, WS_BORDER = 0x40000000, 0x10000000, 0x00010000, 0x00200000, 0x00800000
DS_SETFONT, DS_CONTROL = 0x40, 0x400
BS_PUSHBUTTON, BS_GROUPBOX = 0, 7
ES_MULTILINE, ES_AUTOVSCROLL, ES_AUTOHSCROLL, ES_WANTRETURN = 0x4, 0x40, 0x80, 0x1000
LBS_NOTIFY, LBS_NOINTEGRALHEIGHT = 0x1, 0x100
BUTTON, EDIT, LISTBOX = 0x80, 0x81, 0x83
CHILD = WS_CHILD | WS_VISIBLE
PANEL = WS_CHILD | DS_SETFONT | DS_CONTROL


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
], 9, "Microsoft Sans Serif", PANEL)

# ---- dialogs 196 and 198 of the beam rebar editor: which rows are merged, which guide lines ----
WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME = 0x80000000, 0x00C00000, 0x00080000, 0x80
BS_AUTOCHECKBOX = 3
MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT


def check(rect, item_id, caption):
    return (CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, rect, item_id, BUTTON, caption)


MERGE_STATE_DIALOG = template((150, 62), [
    check((10, 10, 40, 12), 1074, "面筋"),
    check((55, 10, 40, 12), 1075, "腰筋"),
    check((100, 10, 40, 12), 1076, "底筋"),
    button((30, 38, 40, 14), 1082, "确定"),
    button((80, 38, 40, 14), 1083, "取消"),
], 9, "Microsoft Sans Serif", MODAL, "归并")

GUIDE_LINE_DIALOG = template((200, 62), [
    check((10, 10, 42, 12), 1077, "三分线"),
    check((56, 10, 42, 12), 1078, "四分线"),
    check((102, 10, 42, 12), 1079, "五分线"),
    check((148, 10, 42, 12), 1080, "分区线"),
    button((55, 38, 40, 14), 1081, "确定"),
    button((105, 38, 40, 14), 1084, "取消"),
], 9, "Microsoft Sans Serif", MODAL, "辅助线")

# ---- dialogs 193 (梁重算) and 1086 (导出梁排布图设置) of the beam rebar editor ----
STATIC, COMBOBOX = 0x82, 0x85
CBS_DROPDOWNLIST = 3
BS_DEFPUSHBUTTON = 1


def group(rect, caption):
    return (CHILD | BS_GROUPBOX, rect, 0xFFFF, BUTTON, caption)


def label(rect, caption):
    return (CHILD, rect, 0xFFFF, STATIC, caption)


def drop_down(rect, item_id):
    return (CHILD | WS_TABSTOP | CBS_DROPDOWNLIST, rect, item_id, COMBOBOX, "")


def default_button(rect, item_id, caption):
    return (CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, rect, item_id, BUTTON, caption)


RECALC_DIALOG = template((162, 115), [
    group((7, 5, 148, 28), "重算"),
    check((14, 16, 32, 12), 1064, "面筋"),
    check((49, 16, 32, 12), 1065, "底筋"),
    check((84, 16, 32, 12), 1066, "腰筋"),
    check((119, 16, 32, 12), 1067, "箍筋"),
    group((7, 36, 148, 28), "分区"),
    check((14, 47, 32, 12), 1068, "面筋"),
    check((49, 47, 32, 12), 1069, "底筋"),
    group((7, 67, 148, 26), "通断"),
    label((14, 79, 18, 10), "腰筋"),
    drop_down((33, 77, 46, 60), 1070),
    label((84, 79, 18, 10), "底筋"),
    drop_down((103, 77, 46, 60), 1071),
    default_button((35, 97, 40, 14), 1072, "确定"),
    button((87, 97, 40, 14), 1073, "取消"),
], 8, "MS Shell Dlg", MODAL, "梁重算")

TO_CAD_DIALOG = template((145, 100), [
    label((10, 12, 36, 10), "排列模式"),
    drop_down((50, 10, 85, 60), 1087),
    label((10, 32, 36, 10), "最大宽度"),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, (50, 30, 85, 13), 1088, EDIT, ""),
    label((10, 52, 36, 10), "文字高度"),
    (CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, (50, 50, 85, 13), 1091, EDIT, ""),
    default_button((25, 78, 40, 14), 1089, "确定"),
    button((80, 78, 40, 14), 1090, "取消"),
], 8, "MS Shell Dlg", MODAL, "导出梁排布图设置")

if __name__ == "__main__":
    write_beside(__file__, {
        "draw_beam_form.dlg": DRAW_BEAM_FORM,
        "merge_state_196.dlg": MERGE_STATE_DIALOG,
        "guide_lines_198.dlg": GUIDE_LINE_DIALOG,
        "recalc_193.dlg": RECALC_DIALOG,
        "to_cad_1086.dlg": TO_CAD_DIALOG,
    })
