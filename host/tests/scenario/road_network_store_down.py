"""The network store road with the store stopped: a project made on the road's own store
(project_store.py) and a beam drawn in it, then the store stopped under the program. The
save, an open from the network and a new project on that store each say that the store
cannot be reached and name it ("127.0.0.1:<port>"), never that a file does not exist; the
project stays open with its beam. The store started again on its port, the save goes
through, and the program started again opens the project with its beam.
"""

import steps

PROJECT = "downproj"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("1/A", "3/A")])]
USER_ID = "QN2026-0043"


def run(road):
    u, program = road.user, road.program
    store = steps.start_project_store(road)
    try:
        program.start()
        road.step("started", steps.wait_main_window, u)
        road.step("new-on-store", steps.new_network_project, u, store.location(), PROJECT)
        road.step("user-id", steps.give_user_id, u, USER_ID)
        window = road.step("made", steps.wait_main_window, u, PROJECT)
        road.step("floor-current", steps.make_floor_current, u, FLOOR)
        road.step("axis-grid", steps.place_axis_grid, u, window)
        road.step("beam", steps.draw_beams, u, window, BEAMS)

        store.stop()
        named = ["127.0.0.1:%d" % store.port, "无法连接服务器"]
        road.step("save-store-down", save_told, u, ["保存文件失败"] + named)
        road.step("beam-kept-after-save", expect_project_kept, u, window)
        road.step("open-store-down", open_told, u, store.location(PROJECT), ["服务器连接失败"] + named)
        road.step("beam-kept-after-open", expect_project_kept, u, window)
        road.step("new-store-down", new_told, u, store.location(), ["服务器连接失败"] + named)
        road.step("beam-kept-after-new", expect_project_kept, u, window)

        store.start()
        road.step("save-store-back", steps.save_project, u)
        steps.quit_without_saving(road, window)

        program.start()
        road.step("started-again", steps.wait_main_window, u)
        road.step("open-from-network", steps.open_from_network, u, store.location(PROJECT))
        window = road.step("opened", steps.wait_main_window, u, PROJECT)
        # The project opens on its first floor, as every project does; the user goes back to
        # the floor the members are on.
        road.step("first-floor-current", steps.expect_floor_current, u, "基础层")
        road.step("floor-back", steps.make_floor_current, u, FLOOR)
        road.step("beam-back", steps.expect_beams, u, window, BEAMS)
        steps.quit_without_saving(road, window, "quit-again")
    finally:
        store.stop()


def save_told(u, texts):
    steps.application_menu(u, "保存")
    steps.expect_message(u, "保存文件", texts, keep_as="save-store-down")


def open_told(u, location, texts):
    steps.open_from_network(u, location)
    steps.expect_message(u, "错误", texts, keep_as="open-store-down")
    u.wait_window_gone("从网络打开")


def new_told(u, location, texts):
    steps.new_network_project(u, location, "other")
    steps.expect_message(u, "新建文件", texts, keep_as="new-store-down")


def expect_project_kept(u, window):
    """The project is still the open one, its beam drawn."""
    steps.expect(u.windows("%s--%s" % (steps.MAIN_TITLE, PROJECT)), "the project %s is no longer open" % PROJECT)
    steps.expect_beams(u, window, BEAMS)
