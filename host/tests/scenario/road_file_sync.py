"""The file synchronisation road: a project opened from a network store of the road's own is
checked once a minute against the store's model file; when that file is newer than the one
loaded (another user saved it), the program asks "文件已被修改！\\n是否重新打开？" (文件同步).

A project "syncproj" made on the store, the program closed and started again, the project
opened with 从网络打开 and its floor 1层 made current. The store's model file then becomes newer.
Within a minute the question comes; 否 keeps the project as it is (1层 current) and the check
goes on: a minute later the question comes again, as the store's file is still newer. 是 opens
the project again from the store, without asking to save it first: it is downloaded anew and
opens on its first floor, 基础层.
"""

import os
import time

import steps

PROJECT = "syncproj"
USER_ID = "QN2026-0042"
# The check runs every 60 s; the first question comes within that after the project opened.
CHECK_WAIT = 90


def make_on_store(road, store):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    road.step("new-on-store", steps.new_network_project, u, store.location(), PROJECT)
    road.step("user-id", steps.give_user_id, u, USER_ID)
    window = road.step("made", steps.wait_main_window, u, PROJECT)
    steps.quit_without_saving(road, window, "made-closed")


def newer_on_store(store):
    """Another user's save, as the store sees it: the model file's time an hour on."""
    model = store.file("%s/楼层/%s.raro" % (PROJECT, PROJECT))
    steps.expect(os.path.isfile(model), "no model of %s on the store" % PROJECT)
    later = time.time() + 3600
    os.utime(model, (later, later))


def question(u, answer, keep_as):
    steps.expect_message(u, "文件同步", ["文件已被修改", "是否重新打开"], answer=answer, keep_as=keep_as)


def wait_floor_current(u, floor, timeout=60):
    """The floor shown current once the project has opened again."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return steps.expect_floor_current(u, floor)
        except steps.ScenarioError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.5)


def downloads(store):
    return sum(1 for operation in store.operations() if operation == 3)


def run(road):
    u, program = road.user, road.program
    store = steps.start_project_store(road)
    try:
        make_on_store(road, store)
        program.start()
        road.step("started-again", steps.wait_main_window, u)
        road.step("open-from-network", steps.open_from_network, u, store.location(PROJECT))
        window = road.step("opened", steps.wait_main_window, u, PROJECT)
        road.step("floor-current", steps.make_floor_current, u, "1层")
        newer_on_store(store)

        window_id = u.wait_window(steps.MAIN_TITLE + "--" + PROJECT)
        u.wait_window("文件同步", timeout=CHECK_WAIT)
        road.step("kept", question, u, "否", "asked-first")
        steps.expect(not u.windows("保存工程"), "否 asked to save the project")
        road.step("still-on-1", steps.expect_floor_current, u, "1层")

        u.wait_window("文件同步", timeout=CHECK_WAIT)
        before = downloads(store)
        road.step("reopened", question, u, "是", "asked-again")
        road.step("first-floor", wait_floor_current, u, "基础层")
        steps.expect(not u.windows("保存工程"), "the project was opened again after a save question")
        steps.expect(downloads(store) > before, "是 did not download the project again")
        steps.expect(window_id in u.windows(steps.MAIN_TITLE + "--" + PROJECT), "the main window went")
        steps.quit_without_saving(road, window, "quit")
    finally:
        store.stop()
