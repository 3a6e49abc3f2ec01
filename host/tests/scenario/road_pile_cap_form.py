"""The beam module's rectangular pile cap, placed from its side panel: a new project, 1层 made
current, an axis grid, the family "基础" and its "承台基础", whose side panel's "对角矩形" places a rectangular cap by clicks on
the axis points 1/A and 2/B and a right click; "计算模板" over the cap, and the report
("查看报表") exported: the cap CT-1 is listed with the formwork of its four sides,
0.3*(3.0+3.0+3.001+3.001) = 3.601 m².

The corners give a cap of 3000.5 × 3000.5 (the pile cap's +0.5 on each side), 300 high, from
the form's default record; its sides are shown to the millimetre, 3.0 and 3.001 as the half
millimetre rounds.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
CAP = "CT-1"
FORMULA = "0.3*(3.0+3.0+3.001+3.001)"
TOTAL = 3.601


def run(road):
    u, program = road.user, road.program
    folder = road.path("projects")

    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, folder, PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid", steps.place_axis_grid, u, window)
    road.step("pile-cap", place_pile_cap, u, window, "1/A", "2/B")
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/A", "2/B", margin=40))
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", "pile_cap.xlsx")
    road.step("export", steps.export_report, u, report, workbook)
    rows = steps.read_report_workbook(workbook)
    formula, value = rows.get(CAP, (None, None))
    steps.expect(formula == FORMULA, "the workbook's row of %s: %r, not %r" % (CAP, rows.get(CAP), FORMULA))
    steps.expect(abs((value or 0) - TOTAL) < 1e-6, "the cap's formwork: %r, not %r" % (value, TOTAL))
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - TOTAL) < 1e-6,
                 "the workbook's total: %r, not %r" % (rows.get("总计"), TOTAL))
    road.step("report-closed", steps.close_report, u, report)
    status = road.step("quit", steps.close_program, u, program, window, road.window_manager, "否")
    steps.expect(status == 0, "the program ended with status %d" % status)


def place_pile_cap(u, window, first, second):
    """The pile-cap panel's "对角矩形": two diagonal corners at axis points and a right click."""
    steps.member_family(u, "基础")
    steps.ribbon_button(u, "承台基础", panel="基础构件")
    u.wait_text("对角矩形")
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    u.click_text("对角矩形", region=(x + w, y, 420, 200))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起点", away)
    u.click(*grid.point(first))
    steps.wait_prompt(u, "指定终点", away)
    u.click(*grid.point(second))
    steps.wait_prompt(u, "指定起点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    return grid
