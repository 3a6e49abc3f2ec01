"""The network project road: a project made on a network store of the road's own (a small
server on 127.0.0.1 that keeps its files in the road's folder "store"), a beam drawn and its
formwork computed, the project saved, the program closed and started again, the project
opened with 开始 ▸ 打开工程 ▸ 从网络打开: the beam and its formwork are back.

The first request to the store finds the host without a user id: the program asks for one,
once. Ten and twelve characters are refused ("输入错误") and the dialog stays; eleven are
taken, every request carries them, and the program started again knows them without asking.

The beam, KL1 300x600 from 1/A to 3/A, alone (GB 50854: its two sides, its bottom and, with
no support at either end, its two end faces), in m²:
  0.6*(0.3+0.3+6.0+6.0)+0.3*6.0 = 7.56 + 1.8 = 9.360
"""

import os

import steps

PROJECT = "netproj"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("1/A", "3/A")])]
FORMULA = "0.6*(0.3+0.3+6.0+6.0)+0.3*6.0"
FORMWORK = 9.36
USER_ID = "QN2026-0042"


def run(road):
    u, program = road.user, road.program
    store = steps.start_project_store(road)
    try:
        program.start()
        road.step("started", steps.wait_main_window, u)
        road.step("new-on-store", steps.new_network_project, u, store.location(), PROJECT)
        road.step("user-id", give_a_user_id, u)
        window = road.step("made", steps.wait_main_window, u, PROJECT)
        steps.expect(os.path.isfile(store.file(PROJECT + "/" + PROJECT + ".zaz")),
                     "the store holds no header of %s: %r" % (PROJECT, os.listdir(store.root)))
        road.step("floor-current", steps.make_floor_current, u, FLOOR)
        road.step("axis-grid", steps.place_axis_grid, u, window)
        road.step("beam", steps.draw_beams, u, window, BEAMS)
        steps.formwork_report(road, window, lambda g: g.box("1/A", "3/A", margin=40), "first.xlsx", expect_formwork)
        road.step("save", steps.save_project, u)
        steps.expect(not u.windows("用户编号"), "the user id is asked for again once it was given")
        # The host's files and the modules' alike: the slab settings and the columns'
        # connection schematics are checked differently on the store than on a disk.
        for remote in ("楼层/%s.raro" % PROJECT, "楼层/板设置.xml", "柱/连接示意图.f"):
            saved = store.file(PROJECT + "/" + remote)
            steps.expect(os.path.isfile(saved) and os.path.getsize(saved) > 0, "no %s of the project on the store" % remote)
        steps.quit_without_saving(road, window)

        program.start()
        road.step("started-again", steps.wait_main_window, u)
        road.step("open-from-network", steps.open_from_network, u, store.location(PROJECT))
        window = road.step("opened", steps.wait_main_window, u, PROJECT)
        steps.expect(not u.windows("用户编号"), "the user id is asked for again after a restart")
        # The project opens on its first floor, as every project does; the user goes back to
        # the floor the members are on.
        road.step("first-floor-current", steps.expect_floor_current, u, "基础层")
        road.step("floor-back", steps.make_floor_current, u, FLOOR)
        road.step("beam-back", steps.expect_beams, u, window, BEAMS)
        steps.formwork_report(road, window, lambda g: g.box("1/A", "3/A", margin=40), "again.xlsx", expect_formwork,
                              suffix="-again")
        steps.quit_without_saving(road, window, "quit-again")
    finally:
        store.stop()
    ids = store.user_ids() - {None}
    steps.expect(ids == {USER_ID}, "the store's requests carried the user ids %r, not only %r" % (ids, USER_ID))
    operations = store.operations()
    for operation, what in ((1, "made"), (2, "uploaded"), (3, "downloaded")):
        steps.expect(operation in operations, "no project was %s on the store: %r" % (what, operations))


def give_a_user_id(u):
    """The first request finds no user id: ten and twelve characters are refused, eleven taken."""
    for wrong in (USER_ID[:10], USER_ID + "7"):
        steps.give_user_id(u, wrong)
        steps.expect_message(u, "输入错误", ["11"], keep_as="user-id-%d-refused" % len(wrong))
        steps.expect(u.windows("用户编号"), "the dialog 用户编号 closed after %d characters" % len(wrong))
    steps.give_user_id(u, USER_ID)
    u.wait_window_gone("用户编号")


def expect_formwork(rows):
    steps.expect_member_formwork(rows, "KL1", FORMWORK, 1e-6, "KL1's formwork", FORMULA)
