"""The slab's formwork road: a new project, 1层 made current, an axis grid, the family "板"
and its "绘制板", whose panel's "绘制板" draws a slab by clicks on the axis points 1/A and
2/B and a right click; "计算模板" over the slab, and the report ("查看报表") exported: the
slab B1# is listed with its formwork, 3.0*(0.1+0.1+0.1+0.1+3.0) = 10.2 m².

The slab spans 3000 × 3000 at the floor's thickness of 100: its bottom 3.0*3.0 = 9.0 m² and
its four sides 0.1 high, 4*3.0*0.1 = 1.2 m², 10.2 m² in all.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
SLAB = "B1#"
FORMULA = "3.0*(0.1+0.1+0.1+0.1+3.0)"
TOTAL = 10.2


def run(road):
    u, program = road.user, road.program
    folder = road.path("projects")

    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, folder, PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid", steps.place_axis_grid, u, window)
    road.step("slab", draw_slab, u, window, "1/A", "2/B")
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/A", "2/B", margin=40))
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", "slab.xlsx")
    road.step("export", steps.export_report, u, report, workbook)
    rows = steps.read_report_workbook(workbook)
    formula, value = rows.get(SLAB, (None, None))
    steps.expect(formula == FORMULA, "the workbook's row of %s: %r, not %r" % (SLAB, rows.get(SLAB), FORMULA))
    steps.expect(abs((value or 0) - TOTAL) < 1e-6, "the slab's formwork: %r, not %r" % (value, TOTAL))
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - TOTAL) < 1e-6,
                 "the workbook's total: %r, not %r" % (rows.get("总计"), TOTAL))
    road.step("report-closed", steps.close_report, u, report)
    status = road.step("quit", steps.close_program, u, program, window, road.window_manager, "否")
    steps.expect(status == 0, "the program ended with status %d" % status)


def draw_slab(u, window, first, second):
    """The slab panel's "绘制板": two diagonal corners at axis points and a right click."""
    steps.member_family(u, "板")
    steps.ribbon_button(u, "绘制板")
    u.wait_text("板编号")
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    u.click_text("绘制板", region=(x + w, y + 60, 420, 120))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起始点", away)
    u.click(*grid.point(first))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*grid.point(second))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    steps.wait_prompt(u, "指定起始点", away)
    u.key("Escape")
    return grid
