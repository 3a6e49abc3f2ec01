"""The strip footing's road: a new project, 1层 made current, an axis grid, the family "基础"
and its "条形基础", whose side panel shows the footing's cross-section and "绘 制"; the footing
is drawn along the axis A from 1/A to 3/A (the picked line its left outer edge, the section
line the drawing starts on) and the command ended with Esc. "计算模板" over the footing, and the
report ("查看报表") exported: the footing 条基编号 is listed with its formwork.
"""

import time

import steps

PROJECT = "新工程"
FLOOR = "1层"
FOOTING = "条基编号"


def run(road):
    u, program = road.user, road.program
    folder = road.path("projects")

    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, folder, PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid", steps.place_axis_grid, u, window)
    road.step("strip-footing", draw_strip_footing, u, window, "1/A", "3/A")
    u.shot(keep_as="strip_footing")
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/B", "3/A", margin=100))
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", "strip_footing.xlsx")
    road.step("export", steps.export_report, u, report, workbook)
    rows = steps.read_report_workbook(workbook)
    formula, value = rows.get(FOOTING, (None, None))
    steps.expect(formula is not None and (value or 0) > 0,
                 "the workbook's row of %s: %r (rows %r)" % (FOOTING, rows.get(FOOTING), sorted(rows)))
    road.step("report-closed", steps.close_report, u, report)
    status = road.step("quit", steps.close_program, u, program, window, road.window_manager, "否")
    steps.expect(status == 0, "the program ended with status %d" % status)


def draw_strip_footing(u, window, first, second):
    """The panel's "绘 制": a start and an end point on axis points, then Esc."""
    steps.member_family(u, "基础")
    steps.ribbon_button(u, "条形基础", panel="基础构件")
    region = steps.view_region(u, window)
    x, y, w, h = region
    button = u.wait_text("绘 制")
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    u.click(*button.centre)
    away = (x + w // 2, y + 20)
    first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point(second))
    steps.wait_prompt(u, "指定起点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    return grid


def first_prompt(u, text, away, inside):
    """The command's first prompt: the command starts on the command thread a moment after
    the click, and the view shows its prompt beside the pointer once the pointer has come in
    over the view after that."""
    time.sleep(2)
    u.move(*inside)
    time.sleep(1)
    return steps.wait_prompt(u, text, away)
