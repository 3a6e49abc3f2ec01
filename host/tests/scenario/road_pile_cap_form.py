"""The beam module's rectangular pile cap, placed from its side panel: a new project, 1层 made
current, an axis grid, the family "基础" and its "承台基础", whose side panel's "对角矩形" places a rectangular cap by clicks on
the axis points 1/A and 2/B and a right click; "计算模板" over the cap, and the report
("查看报表") exported: the cap CT-1 is listed with the formwork of its four sides,
0.3*(3.0+3.0+3.0+3.0) = 3.6 m², and its concrete report ("砼量") with 3.0*3.0*0.3 = 2.7 m³.

The corners give a cap of 3000 × 3000, the axis points' distance, 300 high, from the form's
default record: the size its label and its property pane show, 3000x3000x300, is the size
measured (a cap stands on the ground and has no bottom formwork).

Before the report, a click inside the cap selects it and its property pane row 尺寸 is typed
over with "1800x900": two numbers are no size, so the row shows the kept size 3000x3000x300
again and the cap keeps its sides (the report's 3.6 shows it).
"""

import steps
from road_raft_formwork import PROPERTY_PANE, type_in_row

PROJECT = "新工程"
FLOOR = "1层"
CAP = "CT-1"
CAP_SIZE = "3000x3000x300"
FORMULA = "0.3*(3.0+3.0+3.0+3.0)"
TOTAL = 3.6
CONCRETE = 2.7


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid = road.step("pile-cap", steps.place_by_corners, u, window, "承台基础", "1/A", "2/B")
    road.step("pile-cap-size-kept", type_cap_size, u, window, grid, "1800x900", CAP_SIZE)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "pile_cap.xlsx",
                          lambda rows: steps.expect_report_row(rows, CAP, FORMULA, TOTAL, "the cap's formwork"),
                          FLOOR)
    road.step("concrete-report", read_concrete, road, window)
    steps.quit_without_saving(road, window)


def read_concrete(road, window):
    """The floor's 砼量 shown and exported: the cap's row reads 2.7 m³."""
    u = road.user
    report = steps.open_report(u)
    steps.report_floor(u, report, FLOOR)
    steps.show_concrete_report(u, report, FLOOR)
    path = road.path("out", "pile_cap_concrete.xlsx")
    steps.export_report(u, report, path)
    got = steps.read_report_workbook(path).get(CAP, (None, None))
    steps.expect(got[1] is not None and abs(got[1] - CONCRETE) < 1e-6,
                 "the cap's concrete: %r, not %r" % (got, CONCRETE))
    steps.close_report(u, report)


def type_cap_size(u, window, grid, text, shown):
    """A click inside the cap, a little off its centre, selects it; the pane's grid, focused by a
    click on the row name 类型, scrolls under the wheel down to 尺寸, which is typed over and
    Return: the pane then shows `shown`."""
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/B")
    u.click((ax + bx) // 2 + 12, (ay + by) // 2 + 12)
    kind = u.wait_text("类型", region=PROPERTY_PANE)
    u.click(*kind.centre)
    u.move(kind.x + 40, kind.centre[1])
    u.wheel(-5)
    return type_in_row(u, window, "尺寸", text, shown, "cap-size-" + text)
