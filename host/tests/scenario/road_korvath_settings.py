"""The number rows of the project's settings pages 屋面板 and 梁 (工程设置, shown in the formwork
edition too): a text that is no number, or a number outside the row's range, is refused in a
message box titled with the row that names the text and the range, and the row shows its old
value again; a number in range is taken.

A new project. Page 屋面板: 删除长度 (300 in a new project) typed over with "12ab" is refused in the
box "删除长度" ("删除长度 “12ab” 不是数，请输入 0～1000 之间的数"), the row showing 300 again
(screenshot "delete-length-12ab"); 1001 is refused as well ("1001 不在 0～1000 之间"); 450 is taken,
确定 keeps it, and the page opened again shows 450 (screenshot "delete-length-450").
Page 梁: 直锚附加长度 (0 in a new project) typed over with 300 is refused in the box "直锚附加长度"
("300 不在 0～250 之间"), where it was once held at 250; the row shows 0 again; the dialog is
cancelled.
Each edit is ended by a click on another row's name, as the dialog keeps Enter from its pages.
"""

import time

import steps

PROJECT = "新工程"


def value_box(row):
    """The value cell right of a row's name."""
    return (row.x + row.width + 20, row.y - 4, 100, row.height + 8)


def type_over(u, row, other, text):
    """The row's value clicked, its text replaced by `text`, and the edit ended by a click on
    the name of the row `other`."""
    value = value_box(row)
    u.click(value[0] + 20, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)
    u.click(*other.centre)


def open_roof_page(u):
    """工程设置 on its page 屋面板: the dialog's box and the rows 删除长度 and 忽略柱脚长度."""
    dialog = steps.open_project_settings(u, "屋面板")
    row = u.wait_text("删除长度", region=dialog)
    other = u.wait_text("忽略柱脚长度", region=dialog)
    return dialog, row, other


def delete_length(u):
    dialog, row, other = open_roof_page(u)
    x, y, w, h = dialog
    u.wait_text("300", region=value_box(row))
    type_over(u, row, other, "12ab")
    steps.expect_message(u, "删除长度", ["不是数", "0～1000 之间的数"], keep_as="delete-length-12ab")
    time.sleep(1)
    u.wait_text("300", region=value_box(row))
    type_over(u, row, other, "1001")
    steps.expect_message(u, "删除长度", ["1001 不在", "0～1000 之间"], keep_as="delete-length-1001")
    time.sleep(1)
    u.wait_text("300", region=value_box(row))
    type_over(u, row, other, "450")
    u.wait_text("450", region=value_box(row))
    time.sleep(1)
    steps.expect(not u.windows("删除长度"), "450 was refused")
    u.click_text("确定", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")
    dialog, row, other = open_roof_page(u)
    x, y, w, h = dialog
    u.wait_text("450", region=value_box(row))
    u.shot(keep_as="delete-length-450")
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def straight_anchorage_extra(u):
    dialog = steps.open_project_settings(u, "梁")
    x, y, w, h = dialog
    row = u.wait_text("直锚附加长度", region=dialog)
    other = u.wait_text("计算搭接加箍", region=dialog)
    type_over(u, row, other, "300")
    steps.expect_message(u, "直锚附加长度", ["300 不在", "0～250 之间"], keep_as="straight-anchorage-300")
    time.sleep(1)
    screen = u.shot(keep_as="straight-anchorage-kept")
    steps.expect(not u.find_text("300", screen=screen, region=value_box(row)) and
                 not u.find_text("250", screen=screen, region=value_box(row)),
                 "直锚附加长度 shows the refused 300 or a 250 it was held at")
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("roof-page-delete-length", delete_length, u)
    road.step("beam-page-straight-anchorage", straight_anchorage_extra, u)
    steps.quit_without_saving(road, window)
