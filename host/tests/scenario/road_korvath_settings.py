"""The number rows of the project's settings pages 屋面板 and 梁 (工程设置, shown in the formwork
edition too), each read as the settings rows read their entries: the number at the front of the
text, held to the row's limits, without a word; only a number the row cannot keep is refused in
a message box titled with the row.

A new project. Page 屋面板: 删除长度 (300 in a new project) typed over with "12ab" shows 12 (no
box; screenshot "delete-length-12ab"); 1001 shows 1000, the most the row takes; 450 is taken,
确定 keeps it, and the page opened again shows 450 (screenshot "delete-length-450").
Page 梁: 直锚附加长度 (0 in a new project) typed over with 300 shows 250, the most it takes, without a
box; -7, which its byte would keep as another length, is refused in the box "直锚附加长度" ("-7 不在
0～250 之间") and the row shows 250 again; the dialog is cancelled.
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
    for typed, shown in (("12ab", "12"), ("1001", "1000"), ("450", "450")):
        type_over(u, row, other, typed)
        u.wait_text(shown, region=value_box(row))
        time.sleep(1)
        u.shot(keep_as="delete-length-" + typed)
        steps.expect(not u.windows("删除长度"), "%s was refused" % typed)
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
    u.wait_text("250", region=value_box(row))
    time.sleep(1)
    u.shot(keep_as="straight-anchorage-300")
    steps.expect(not u.windows("直锚附加长度"), "300 was refused")
    type_over(u, row, other, "-7")
    steps.expect_message(u, "直锚附加长度", ["-7 不在", "0～250 之间"], keep_as="straight-anchorage-7")
    time.sleep(1)
    u.wait_text("250", region=value_box(row))
    u.shot(keep_as="straight-anchorage-kept")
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
