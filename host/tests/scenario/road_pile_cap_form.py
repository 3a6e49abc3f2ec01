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
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("pile-cap", steps.place_by_corners, u, window, "承台基础", "1/A", "2/B")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "pile_cap.xlsx",
                          lambda rows: steps.expect_report_row(rows, CAP, FORMULA, TOTAL, "the cap's formwork"),
                          FLOOR)
    steps.quit_without_saving(road, window)
