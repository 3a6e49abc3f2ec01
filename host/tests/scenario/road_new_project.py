"""The project road: a new project, saved (the save says nothing: the prompt line stays
empty), then the same project opened through "打开工程" (the save question answered "否").

First a name that no file name holds, "a/b": "新建工程" refuses it with the reason in a box
"输入错误" and stays open, and nothing is made in the location; it is cancelled.

The application menu's recent list names the project once: it was made with "\\" after its
location and chosen in the open dialog with "/", one file all the same.

Under a window manager the program is closed by the close box of the frame round the main
window, which lies on the screen with the frame's caption.
"""

import os
import subprocess

import steps

PROJECT = "新工程"
NOT_A_FILE_NAME = "工程名称不能含有控制字符或下列字符"


def run(road):
    u, program = road.user, road.program
    header = "%s/%s/%s.zaz" % (road.path("projects"), PROJECT, PROJECT)
    program.start()
    road.step("started", steps.wait_main_window, u)
    road.step("name-refused", refuse_name, u, road.path("projects"), "a/b")
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("save", steps.save_project, u)
    road.step("save-says-nothing", expect_no_status, u, "工程已保存")
    window = road.step("open-again", open_again, u, header)
    road.step("recent-once", expect_recent_once, u, PROJECT + ".zaz")
    if road.window_manager:
        status = road.step("close-box", close_by_frame, u, program, window)
        steps.expect(status == 0, "the program ended with status %d" % status)
    else:
        steps.quit_without_saving(road, window)


def refuse_name(u, folder, name):
    """"新建工程" with `name` typed over the one proposed and the location typed, then "确定":
    the box "输入错误" says why, the form stays, and "取消" leaves it with nothing made."""
    steps.application_menu(u, "新建工程")
    form = u.wait_window("新建工程")
    field = u.wait_text("工程名称:")
    # The field takes no selection from the keyboard: the proposed name goes character by
    # character from the end.
    u.click(field.x + field.width + 300, field.centre[1])
    for _ in range(8):
        u.key("BackSpace")
    u.type(name)
    place = u.wait_text("位置:")
    u.click(place.x + place.width + 150, place.centre[1])
    u.type(folder)
    region = u.wait_placed(form)
    u.click_text("确定", region=region)
    steps.expect_message(u, "输入错误", [NOT_A_FILE_NAME], keep_as="name_refused")
    steps.expect(u.windows("新建工程"), "the form 新建工程 closed after refusing the name %r" % name)
    u.click_text("取消", region=u.wait_placed(form))
    u.wait_window_gone("新建工程")
    made = os.listdir(folder)
    steps.expect(not made, "the refused name %r made %r in %s" % (name, made, folder))


def frame_extents(u, window):
    """The widths of the window manager's frame round a window: left, right, top, bottom."""
    out = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], env=u.env, capture_output=True,
                         text=True, timeout=60).stdout
    _, found, values = out.partition("=")
    try:
        widths = [int(v) for v in values.split(",")]
    except ValueError:
        widths = []
    steps.expect(found and len(widths) == 4, "no frame round the main window: %r" % out.strip())
    return widths


def close_by_frame(u, program, window):
    """The close box at the right end of the caption of the window manager's frame, which lies
    on the screen; the save question answered "否". Answers the program's exit status."""
    x, y, w, _ = u.wait_placed(window)
    _, right, top, _ = frame_extents(u, window)
    steps.expect(top > 0 and y - top >= 0, "the frame's caption above the screen: the frame's top at %d, %d high" %
                 (y - top, top))
    u.click(x + w + right - 10, y - top + top // 2)
    steps.answer_message(u, "保存工程", "否")
    return program.wait_exit()


def open_again(u, header):
    steps.application_menu(u, "打开工程")
    steps.answer_file_dialog(u, header)
    steps.answer_message(u, "保存工程", "否")
    return steps.wait_main_window(u, PROJECT, timeout=120)


def expect_no_status(u, text):
    screen = u.shot()
    u.wait_no_text(text, timeout=10, region=(0, screen.height - 40, screen.width, 40))


def expect_recent_once(u, name):
    """The application menu's recent list: the project's header named once."""
    tab = u.wait_text("开始", size=steps.RIBBON_SIZE, region=steps.TAB_ROW)
    u.click(18, tab.centre[1])
    u.wait_text("最近打开的工程", size=steps.RIBBON_SIZE)
    # One name is one row: boxes found around the same row count once.
    rows = []
    for box in u.find_text(name, every=True):
        if all(abs(box.centre[1] - y) > box.height // 2 for y in rows):
            rows.append(box.centre[1])
    u.key("Escape")
    steps.expect(len(rows) == 1, "the recent list names %s %d times, at rows %r" % (name, len(rows), rows))
