"""The project settings road: the page 基本 of 工程设置 reads a typed text as each row and cell
reads it, and never says a word: a text it rejects leaves the old value; what it takes is kept
after 确定 and seen again.

A new project; 工程设置 (the first button of the floor pane's bar) opened on 基本. The row
保护层's 基础底面 (40 mm), an integer from 0 to 100, takes "3x" as 3 and "abc30" as 0 (the whole
number the text starts with), rejects 101 (0 stays), and takes 30.7 as 30; no message box.
Then 自定义锚固 shows its table beside the rows: a row of steel D chosen in the entry row's 钢筋
({D, 不限, 不限, 37, 37}); its factor ≤25, a number truncated and taken from 2 to 99, rejects
"abc30" (0) and 100, showing 37 again, takes the 25 typed after a BackSpace (which opens no
editor), and takes 40.9 as 40; no message box. 确定; the page
opened again shows 30 for 基础底面 and the custom row's 40 and 37.
"""

import time

import steps

PROJECT = "新工程"
# The side table's layout: rows 30 high, its columns 80 wide.
ROW_HEIGHT = 30
COLUMN_WIDTH = 80
# Its numbers are drawn smaller and softer than the finder's own: at these sizes and this score
# "40" (0.64) is still told from "47" (0.57) or "37" (0.43), and "37" (0.71) from "40" (0.47).
TABLE_DIGITS = dict(size=(12, 13), threshold=0.6)


def open_basic_page(u):
    """工程设置 on its page 基本: the dialog's box and the row 基础底面 with its value's box."""
    dialog = steps.open_project_settings(u, "基本")
    row = u.wait_text("基础底面", region=dialog)
    value = (row.x + row.width + 20, row.y - 4, 100, row.height + 8)
    return dialog, row, value


def cover_row(u):
    """基础底面's value typed over, and the row 自定义锚固 clicked, which ends the edit (the dialog
    keeps Enter from its pages): "3x" is 3, "abc30" 0, 101 rejected (0 staying), 30.7 is 30; no
    message box. The dialog stays open on the custom anchorage table."""
    dialog, row, value = open_basic_page(u)
    u.wait_text("40", region=value)
    for typed, shown in (("3x", "3"), ("abc30", "0"), ("101", "0"), ("30.7", "30")):
        u.click(value[0] + 20, row.centre[1])
        time.sleep(0.5)
        u.key("ctrl+a")
        u.type(typed)
        u.click_text("自定义锚固", region=dialog)
        u.wait_text(shown, region=value)
        time.sleep(1)
        steps.expect(not u.windows("基础底面"), "a message box came for the cover %r" % typed)
    u.shot(keep_as="cover-30")
    return dialog


def table_origin(u, dialog):
    """The centre of the custom anchorage table's first cell (钢筋 of its first row), found
    under its header at the right of the dialog, beside the rows."""
    x, y, w, h = dialog
    header = u.wait_text("钢筋", region=(x + w * 2 // 5, y, w * 3 // 5, h))
    return header.centre[0], header.centre[1] + ROW_HEIGHT


def new_custom_row(u, dialog):
    """The entry row's 钢筋 pressed, its drop-down button (at the cell's lower right) opened, and
    D chosen from the list A to I: a row {D, 不限, 不限, 37, 37}."""
    cx, cy = table_origin(u, dialog)
    u.click(cx, cy)
    time.sleep(0.5)
    right, bottom = cx + COLUMN_WIDTH // 2, cy + ROW_HEIGHT // 2
    u.click(right - 7, bottom - 7)
    # D rather than C: in the list's small font the finder tells D from its neighbours.
    letter = u.wait_text("D", region=(cx - COLUMN_WIDTH // 2 - 20, bottom, COLUMN_WIDTH + 40, 12 * 24))
    u.click(*letter.centre)
    row = (cx - COLUMN_WIDTH // 2, cy - ROW_HEIGHT // 2, 5 * COLUMN_WIDTH, ROW_HEIGHT)
    u.wait_text("不限", region=row)
    u.wait_text("37", region=row, **TABLE_DIGITS)
    u.shot(keep_as="custom-row")


def factor_cell(u, dialog):
    """The custom row's ≤25 (its fourth column) typed over, and its 钢筋 clicked, which ends the
    edit: "abc30" (0) and 100 are rejected, 37 staying; BackSpace pressed on the cell opens no
    editor, so the 25 typed after it is taken; 40.9 is taken as 40; no message box."""
    cx, cy = table_origin(u, dialog)
    factor = (cx + 3 * COLUMN_WIDTH, cy)
    cell = (factor[0] - COLUMN_WIDTH // 2, cy - ROW_HEIGHT // 2, COLUMN_WIDTH, ROW_HEIGHT)
    for first, typed, shown in ((None, "abc30", "37"), (None, "100", "37"), ("BackSpace", "25", "25"),
                                (None, "40.9", "40")):
        u.click(*factor)
        time.sleep(0.5)
        if first is not None:
            u.key(first)
            time.sleep(0.5)
        # The first character typed opens the cell's editor over its old text.
        u.type(typed)
        u.click(cx, cy)
        time.sleep(1)
        steps.expect(not u.windows("≤25"), "a message box came for the factor %r" % typed)
        u.wait_text(shown, region=cell, **TABLE_DIGITS)
        u.shot(keep_as="factor-" + typed)


def confirm(u, dialog):
    x, y, w, h = dialog
    u.click_text("确定", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def seen_again(u):
    """The page opened again: 基础底面 shows 30, and the custom row 40 under ≤25 and 37 under >25."""
    dialog, row, value = open_basic_page(u)
    u.wait_text("30", region=value)
    u.click_text("自定义锚固", region=dialog)
    cx, cy = table_origin(u, dialog)
    cell = lambda k: (cx + k * COLUMN_WIDTH - COLUMN_WIDTH // 2, cy - ROW_HEIGHT // 2, COLUMN_WIDTH, ROW_HEIGHT)
    u.wait_text("40", region=cell(3), **TABLE_DIGITS)
    u.wait_text("37", region=cell(4), **TABLE_DIGITS)
    u.shot(keep_as="seen-again")
    x, y, w, h = dialog
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    dialog = road.step("cover-row", cover_row, u)
    road.step("custom-row", new_custom_row, u, dialog)
    road.step("factor-cell", factor_cell, u, dialog)
    road.step("confirm", confirm, u, dialog)
    road.step("seen-again", seen_again, u)
    steps.quit_without_saving(road, window)
