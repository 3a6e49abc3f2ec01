#!/usr/bin/env python3
"""Writes the DLGTEMPLATE files of the host's small dialogs (about box, settings, system
settings, network open, user id, progress, rebar statistics) and the report toolbars' button block
beside this script. Run it after changing a layout; the files are committed. The pictures
are drawn by tools/ribbon_bitmaps.py from pictures.txt."""
import pathlib
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import dialog_templates  # noqa: E402

WS_POPUP, WS_CHILD, WS_VISIBLE = 0x80000000, 0x40000000, 0x10000000
WS_CAPTION, WS_SYSMENU, WS_GROUP, WS_TABSTOP = 0x00C00000, 0x00080000, 0x00020000, 0x00010000
WS_BORDER = 0x00800000
DS_SETFONT, DS_MODALFRAME, DS_CENTER = 0x40, 0x80, 0x800
BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_GROUPBOX, BS_AUTORADIOBUTTON = 0, 1, 3, 7, 9
SS_LEFT, SS_OWNERDRAW, SS_NOPREFIX = 0, 0xD, 0x80
BUTTON, STATIC = 0x80, 0x82
DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME | DS_CENTER
CHILD = WS_CHILD | WS_VISIBLE


def template(title, size, items, point=9, face="宋体", style=DIALOG_STYLE):
    return dialog_templates.template(size, items, point, face, style, title)


def button(style, rect, item_id, caption, visible=True):
    return ((CHILD if visible else WS_CHILD) | style, rect, item_id, BUTTON, caption)


ABOUT = template("关于", (198, 100), [
    # The program icon (128), drawn by the dialog: the layer's statics show no images.
    (CHILD | SS_OWNERDRAW, (14, 14, 21, 20), 0xFFFF, STATIC, ""),
    (CHILD | SS_NOPREFIX, (42, 14, 144, 8), 1017, STATIC, "Quarnel3D模板,3.0 版"),
    (CHILD | SS_NOPREFIX, (42, 30, 144, 8), 1009, STATIC, "发行时间："),
    button(WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, (141, 76, 50, 14), 1, "确定"),
])

SETTINGS = template("工程设置", (588, 322), [
    (CHILD | WS_TABSTOP, (7, 7, 574, 286), 1003, "SysTabControl32", ""),
    button(WS_TABSTOP | BS_PUSHBUTTON, (7, 301, 50, 14), 1010, "导入", visible=False),
    button(WS_TABSTOP | BS_DEFPUSHBUTTON, (471, 301, 50, 14), 1, "确定"),
    button(WS_TABSTOP | BS_PUSHBUTTON, (531, 301, 50, 14), 2, "取消"),
])

SYSTEM_SETTINGS = template("系统设置", (310, 176), [
    button(BS_GROUPBOX, (7, 7, 296, 82), 0xFFFF, "语音播报"),
    button(WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, (18, 22, 60, 12), 1011, "开"),
    (CHILD | SS_LEFT, (18, 44, 30, 10), 0xFFFF, STATIC, "音量"),
    (CHILD | WS_TABSTOP, (50, 41, 240, 16), 1012, "msctls_trackbar32", ""),
    (CHILD | SS_LEFT, (18, 67, 30, 10), 0xFFFF, STATIC, "语速"),
    (CHILD | WS_TABSTOP, (50, 64, 240, 16), 1013, "msctls_trackbar32", ""),
    button(BS_GROUPBOX, (7, 96, 296, 46), 0xFFFF, "菜单模式 (重启软件后生效)"),
    button(WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, (18, 114, 90, 12), 1014, "下拉模式"),
    button(BS_AUTORADIOBUTTON, (120, 114, 90, 12), 1015, "展开模式"),
    button(WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, (193, 154, 50, 14), 1, "确定"),
    button(WS_TABSTOP | BS_PUSHBUTTON, (253, 154, 50, 14), 2, "取消"),
])

NETWORK_OPEN = template("从网络打开", (260, 190), [
    button(BS_GROUPBOX, (7, 7, 246, 36), 0xFFFF, "工程路径"),
    (CHILD | WS_TABSTOP | 0x80 | 0x00800000, (16, 20, 228, 14), 1000, "Edit", ""),  # ES_AUTOHSCROLL, WS_BORDER
    button(BS_GROUPBOX, (7, 48, 246, 112), 0xFFFF, "最近打开的工程"),
    # LBS_NOTIFY | WS_VSCROLL | WS_BORDER, not sorted
    (CHILD | WS_TABSTOP | 0x0001 | 0x00200000 | 0x00800000, (16, 61, 228, 92), 1004, "ListBox", ""),
    button(WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, (143, 168, 50, 14), 1, "确定"),
    button(WS_TABSTOP | BS_PUSHBUTTON, (203, 168, 50, 14), 2, "取消"),
])

# The user id, asked once when a network project is first used without one.
USER_ID = template("用户编号", (220, 76), [
    (CHILD | SS_LEFT, (10, 10, 200, 10), 0xFFFF, STATIC, "网络工程的请求须带用户编号（11个字符）："),
    (CHILD | WS_TABSTOP | 0x80 | WS_BORDER, (10, 26, 200, 14), 1000, "Edit", ""),  # ES_AUTOHSCROLL
    button(WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, (100, 54, 50, 14), 1, "确定"),
    button(WS_TABSTOP | BS_PUSHBUTTON, (160, 54, 50, 14), 2, "取消"),
])

# The progress window of long batches: no caption, the text above the bar.
PROGRESS = template("", (310, 64), [
    (CHILD | SS_LEFT, (10, 12, 290, 10), 1006, STATIC, "正在进行中，请稍侯！"),
    (CHILD, (10, 30, 290, 14), 1005, "msctls_progress32", ""),
], style=WS_POPUP | WS_BORDER | DS_SETFONT)

# The rebar statistics: resizable, no controls (the form makes its toolbar, tabs and grids).
WS_THICKFRAME, WS_MAXIMIZEBOX = 0x00040000, 0x00010000
QUERY_FORM = template("", (320, 200), [],
                      style=WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | DS_SETFONT)

if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    for name, data in [("about_box", ABOUT), ("settings_dialog", SETTINGS),
                       ("system_settings", SYSTEM_SETTINGS), ("network_open", NETWORK_OPEN),
                       ("user_id", USER_ID),
                       ("progress_dialog", PROGRESS), ("query_form", QUERY_FORM)]:
        (here / f"{name}.dlg").write_bytes(data)
    # 325: the toolbar block that names the report toolbars' one resource button (version,
    # image size, count, ids): the project settings of the floor pane, which the report
    # forms replace by their own buttons.
    (here / "report_toolbar.bin").write_bytes(struct.pack("<HHHHH", 1, 16, 16, 1, 32801))
