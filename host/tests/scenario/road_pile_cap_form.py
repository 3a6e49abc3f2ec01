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

Beside it, the panel's tab "梁式" and its "绘制" place a beam-type cap along C, picked from 2/C to
1/C (the picked line is its left edge, so it lies above C, outside the box of the report): 3000
long, the panel's section 600x800. Picked inside, its row 长度 refuses 6000ab on the prompt line
("长度 “6000ab” 不是数") and shows 3000 again, and its row 截面 refuses 12000x600 ("截面 12000 不在
30～9999 之间") and shows 600x800 again; the cap still ends at axis 1.
"""

import time

import steps
from road_raft_formwork import PROPERTY_PANE, type_in_row

PROJECT = "新工程"
FLOOR = "1层"
CAP = "CT-1"
CAP_SIZE = "3000x3000x300"
FORMULA = "0.3*(3.0+3.0+3.0+3.0)"
TOTAL = 3.6
CONCRETE = 2.7
BEAM_CAP_LENGTH = "3000"
BEAM_CAP_SECTION = "600x800"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    grid = road.step("pile-cap", steps.place_by_corners, u, window, "承台基础", "1/A", "2/B")
    road.step("pile-cap-size-kept", type_cap_size, u, window, grid, "1800x900", CAP_SIZE)
    road.step("beam-cap", place_beam_cap, u, window, grid, "2/C", "1/C")
    road.step("beam-cap-length-kept", type_beam_cap_row, u, window, grid, "长度", "6000ab", BEAM_CAP_LENGTH,
              "长度 “6000ab” 不是数")
    road.step("beam-cap-section-kept", type_beam_cap_row, u, window, grid, "截面", "12000x600", BEAM_CAP_SECTION,
              "截面 12000 不在 30～9999 之间")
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


def place_beam_cap(u, window, grid, first, second):
    """The side panel's tab "梁式" and its "绘制": the start and the end of the cap's left edge at
    axis points ("指定起点", "指定终点"), and a right click at the next start ends the tool."""
    x, y, w, h = steps.view_region(u, window)
    panel = (x + w, y, 420, h)
    u.click_text("梁式", region=panel)
    time.sleep(0.5)
    u.click_text("绘制", region=panel)
    away = (x + w // 2, y + 20)
    steps.pick_axis_points(u, grid, (first, second), ("指定起点", "指定终点"), away)
    steps.wait_prompt(u, "指定起点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    u.shot(keep_as="beam_cap")
    return True


def type_beam_cap_row(u, window, grid, row, text, shown, said):
    """A click on the beam-type cap, a tenth of a bay above C between 1 and 2 (its 600 across
    lie there), selects it; the pane's grid, focused by a click on 类型, scrolls under the wheel
    down to `row`, which is typed over and Return: the pane shows `shown` again and the prompt
    line `said`."""
    (ax, cy), (bx, _) = grid.point("1/C"), grid.point("2/C")
    bay = abs(grid.point("1/B")[1] - cy)
    u.click((ax + bx) // 2 + 12, cy - bay // 10)
    kind = u.wait_text("类型", region=PROPERTY_PANE)
    u.click(*kind.centre)
    u.move(kind.x + 40, kind.centre[1])
    u.wheel(-5)
    type_in_row(u, window, row, text, shown, "beam-cap-" + row)
    steps.wait_status(u, said)
    # The cap still ends at axis 1: its fill inside, just right of 1, and none just left of it.
    screen = u.shot()
    level = cy - bay // 10
    inside, outside = sum(screen.pixel(ax + 15, level)), sum(screen.pixel(ax - 15, level))
    steps.expect(inside > outside + 100, "the beam-type cap's fill right of axis 1 (%d) and left of it (%d)" %
                 (inside, outside))
    return True
