"""The project road: a new project, saved (the save says nothing: the prompt line stays
empty), then the same project opened through "打开工程" (the save question answered "否").

The application menu's recent list names the project once: it was made with "\\" after its
location and chosen in the open dialog with "/", one file all the same.
"""

import steps

PROJECT = "新工程"


def run(road):
    u, program = road.user, road.program
    header = "%s/%s/%s.zaz" % (road.path("projects"), PROJECT, PROJECT)
    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("save", steps.save_project, u)
    road.step("save-says-nothing", expect_no_status, u, "工程已保存")
    window = road.step("open-again", open_again, u, header)
    road.step("recent-once", expect_recent_once, u, PROJECT + ".zaz")
    steps.quit_without_saving(road, window)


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
