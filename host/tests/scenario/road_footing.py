"""The isolated footing's formwork road: a new project, 1层 made current, an axis grid, the
family "基础" and its "独立基础", whose side panel's "对角矩形" places a rectangular footing by
clicks on the axis points 1/A and 2/B and a right click; "计算模板" over the footing, and the
report ("查看报表") exported: the footing DJ-1, 3000 × 3000 × 300 from the form's default
record and the two corners, is listed with its four sides, 0.3*(3.0+3.0+3.0+3.0) = 3.6 m².
The corners are clicked as soon as the pointer is on them, without waiting for the view's snap
label: the click still lands on the axis crossings, so that no side comes out a millimetre
short (2.999, the footing listed 2999x3000x300).
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
FOOTING = "DJ-1"
FORMULA = "0.3*(3.0+3.0+3.0+3.0)"
TOTAL = 3.6


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("footing", steps.place_by_corners, u, window, "独立基础", "1/A", "2/B")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "footing.xlsx",
                          lambda rows: steps.expect_report_row(rows, FOOTING, FORMULA, TOTAL, "the footing's formwork"),
                          FLOOR)
    steps.quit_without_saving(road, window)
