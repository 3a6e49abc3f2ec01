"""The command-line road: the program started with a project path that does not open stays
with its main window and tells so in one box; the user answers and goes on.

Three starts, each with one argument (relative to the program's folder, as a link or a file
manager passes one): a header that is not there ("文件不存在！" and the path given), a
project's folder in place of its header (there, but no file to read: "打开文件失败!", the path
and the system's reason), and a file that is no project header ("文件无效！"). Each time the
open's box ("打开工程") comes over the main window; once it is answered no second box follows,
and the main window is there with no project. After the first start the user makes a new
project; the others are closed."""

import os
import time

import steps
from scenario_user import ScenarioError

PROJECT = "新工程"
TITLE = "打开工程"


def message_box(u, title, texts, other_than=None):
    """The box `title` (not the window `other_than`, a box of the same title that is going),
    placed, with each of `texts` seen in it. Answers the window and where it lies."""
    window = u.wait_for("a box %r" % title,
                        lambda _: next((w for w in reversed(u.windows(title)) if w != other_than), None))
    region = u.wait_placed(window)
    for text in texts:
        u.wait_text(text, region=region)
    return window, region


def answer_box(u, title, window, region, answer="确定"):
    """Clicks the box's button and waits for that box to go (the next one has its title)."""
    button = max(u.wait_for("the button %s" % answer,
                            lambda s: u.find_text(answer, screen=s, region=region, every=True)),
                 key=lambda b: b.y)
    u.click(*button.centre)
    u.wait_for("the box %d gone" % window, lambda _: window not in u.windows(title))


def told_why(u, why):
    """The open's one box with its text, answered; no other box follows."""
    window, region = message_box(u, TITLE, why)
    u.shot(keep_as="why-" + why[0])
    answer_box(u, TITLE, window, region)
    # A second box would come at once, before the main window takes the input again.
    time.sleep(1.0)
    steps.expect(not u.windows(TITLE), "a second box %r followed the open's" % TITLE)


def main_window_while_running(u, program, timeout=120):
    """The main window, or the error that the program ended without one."""
    def shown(_):
        if not program.running():
            raise ScenarioError("the program ended with status %d before its main window showed" %
                                      program.wait_exit())
        return next(iter(u.windows(steps.MAIN_TITLE)), None)

    return u.wait_for("the main window", shown, timeout)


def start_with(road, argument, why, name):
    u, program = road.user, road.program
    program.start(argument)
    road.step(name + "-main-window", main_window_while_running, u, program)
    road.step(name + "-told", told_why, u, why)
    steps.expect(program.running(), "the program ended after the boxes of %r" % argument)
    return road.step(name + "-main-window-stays", steps.wait_main_window, u)


def make_arguments(home):
    """A file that is no project header, and a project's folder without one."""
    with open(os.path.join(home, "说明.txt"), "w", encoding="utf-8") as f:
        f.write("这不是工程文件\n")
    os.makedirs(os.path.join(home, "旧工程", "楼层"))


def run(road):
    u, program = road.user, road.program
    make_arguments(road.program.home)

    start_with(road, "丢失的工程/丢失.zaz", ["文件不存在", "丢失.zaz"], "missing")
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    steps.quit_without_saving(road, window, "quit-missing")

    window = start_with(road, "说明.txt", ["文件无效"], "no-header")
    status = road.step("quit-no-header", steps.close_program, u, program, window, road.window_manager)
    steps.expect(status == 0, "the program ended with status %d" % status)

    window = start_with(road, "旧工程", ["打开文件失败", "旧工程", "无法读取"], "folder")
    status = road.step("quit-folder", steps.close_program, u, program, window, road.window_manager)
    steps.expect(status == 0, "the program ended with status %d" % status)
