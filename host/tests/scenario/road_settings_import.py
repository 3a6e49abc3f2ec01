"""The settings import road: 导入 of 工程设置 takes another project's settings, the host's and the
plug-ins' alike.

A first project ("source"): on 工程设置's page 基本 the row 基础底面 (40 in a new project) typed
over with 30, on its page 屋面板 the row 删除长度 (300) with 450; 确定; 保存. A second project
("target") opened after it shows 40 and 300. Its 工程设置 opened, 导入 pressed three times, the
file dialog 导入设置 answered each time:
- its own header: nothing happens, no box comes and the dialog stays open;
- the header of a project whose model file is gone ("lost/lost.zaz", without "楼层/lost.raro"):
  the box 打开文件 says 文件不存在 and names lost.raro; the dialog stays open, nothing taken;
- the first project's header: the box 导入设置 says "导入成功！", and the dialog ends.
工程设置 opened again shows 30 for 基础底面 and 450 for 删除长度: both the host's page (the rule
tables read from the other model file) and the module's (told to read its own file of that
project's folder) took the other project's values.
"""

import os
import time

import steps

PROJECT = "新工程"
# The rows' values are drawn as the finder draws them: a close score tells "30" from "40".
EXACT = 0.97


def value_box(row):
    """The value cell right of a row's name."""
    return (row.x + row.width + 20, row.y - 4, 100, row.height + 8)


def type_over(u, row, other, text):
    """The row's value typed over and the edit ended by a click on another row's name (the
    dialog keeps Enter from its pages)."""
    value = value_box(row)
    u.click(value[0] + 20, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)
    u.click(*other.centre)
    return value


def basic_page(u):
    """工程设置 on 基本: the dialog, the row 基础底面 and the row whose click ends an edit."""
    dialog = steps.open_project_settings(u, "基本")
    return dialog, u.wait_text("基础底面", region=dialog), u.wait_text("自定义锚固", region=dialog)


def roof_rows(u, dialog):
    """The page 屋面板 of the open dialog: its rows 删除长度 and 忽略柱脚长度."""
    x, y, w, h = dialog
    u.click_text("屋面板", region=(x, y, w, 100))
    return u.wait_text("删除长度", region=dialog), u.wait_text("忽略柱脚长度", region=dialog)


def bottom(dialog):
    x, y, w, h = dialog
    return (x, y + h - 60, w, 60)


def set_source_values(u):
    dialog, cover, other = basic_page(u)
    u.wait_text("30", region=type_over(u, cover, other, "30"), threshold=EXACT)
    delete, ignore = roof_rows(u, dialog)
    u.wait_text("450", region=type_over(u, delete, ignore, "450"), threshold=EXACT)
    u.shot(keep_as="source-values")
    u.click_text("确定", region=bottom(dialog))
    u.wait_window_gone("工程设置")


def expect_values(u, cover_text, delete_text, keep_as):
    """工程设置 opened: 基础底面 and 删除长度 show these values; the dialog left open (its box)."""
    dialog, cover, _ = basic_page(u)
    u.wait_text(cover_text, region=value_box(cover), threshold=EXACT)
    delete, _ = roof_rows(u, dialog)
    u.wait_text(delete_text, region=value_box(delete), threshold=EXACT)
    u.shot(keep_as=keep_as)
    return dialog


def cancel(u, dialog):
    u.click_text("取消", region=bottom(dialog))
    u.wait_window_gone("工程设置")


def press_import(u, dialog, header):
    x, y, w, h = dialog
    u.click_text("导入", region=(x, y + h - 60, w // 3, 60))
    steps.answer_file_dialog(u, header, titles=("导入设置",))


def import_own_project(u, dialog, header):
    """Nothing happens: no box, the dialog stays."""
    press_import(u, dialog, header)
    time.sleep(3)
    steps.expect(not u.windows("导入设置"), "importing the open project itself answered with a box")
    steps.expect(not u.windows("打开文件"), "importing the open project itself read a file")
    steps.expect(u.windows("工程设置"), "importing the open project itself ended the dialog")
    u.shot(keep_as="own-project")


def import_lost_model(u, dialog, header):
    """The box 打开文件 names the missing model file; the dialog stays."""
    press_import(u, dialog, header)
    steps.expect_message(u, "打开文件", ["文件不存在", "lost.raro"], keep_as="lost-model")
    time.sleep(1)
    steps.expect(not u.windows("导入设置"), "a model that is not there was said to be imported")
    steps.expect(u.windows("工程设置"), "a model that is not there ended the dialog")


def import_source(u, dialog, header):
    press_import(u, dialog, header)
    steps.expect_message(u, "导入设置", ["导入成功"], keep_as="imported")
    u.wait_window_gone("工程设置")


def run(road):
    u = road.user
    source = road.path("source")
    target = road.path("target")
    lost = road.path("lost")
    for folder in (source, target, lost):
        os.makedirs(folder, exist_ok=True)
    # A project header whose project has no model file: the dialog takes only files that exist.
    with open(os.path.join(lost, "lost.zaz"), "wb") as header:
        header.write(b"\0" * 64)

    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("source-project", steps.new_project, u, source, PROJECT)
    road.step("source-values", set_source_values, u)
    road.step("source-saved", steps.save_project, u)
    steps.quit_without_saving(road, window, "source-closed")

    road.program.start()
    road.step("started-again", steps.wait_main_window, u)
    window = road.step("target-project", steps.new_project, u, target, PROJECT)
    dialog = road.step("target-values", expect_values, u, "40", "300", "target-values")
    road.step("own-project", import_own_project, u, dialog, "%s/%s/%s.zaz" % (target, PROJECT, PROJECT))
    road.step("lost-model", import_lost_model, u, dialog, "%s/lost.zaz" % lost)
    road.step("imported", import_source, u, dialog, "%s/%s/%s.zaz" % (source, PROJECT, PROJECT))
    dialog = road.step("imported-values", expect_values, u, "30", "450", "imported-values")
    road.step("closed", cancel, u, dialog)
    steps.quit_without_saving(road, window)
