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
long, the panel's section 600x800. Picked inside, its row 长度 takes the first run of digits of
"50ab", 50, which is shorter than a cap may be: the row shows 3000 again, nothing said on the
prompt line; its row 截面 takes the first section that stands in "10500x800", whose five digits
are no side: from the second on, 0500x800, that is 500x800, without a word; the cap still ends at
axis 1.

Last, a long cap: the panel's tab "矩形", its 尺寸 box typed over with "32000x32000x150"
(the size text's digit runs, the height raised to 200: no message box) and then with
"32000x32000x300", and "尺寸放置" with F1: the insertion point is picked with the mouse above
the grid, at the top of the view, where the cap turned on its corner rises clear of it, and the
angle asked at
"输入角度/指定插入点" is typed as "45度", whose leading number turns the cap by 45 degrees.
At the next "指定点【正常】" the typed "0,-40000" is no point, and the tool ends on it, as the
placement reads any answer but a pick. The whole floor shown, "计算模板" with a click inside the
long cap: its dialog 模板计算 comes and the run ends, and the report holds the long cap, named
CT-1 by the form again, with its four sides 0.3*(32.0+32.0+32.0+32.0) = 38.4 m² and
32.0*32.0*0.3 = 307.2 m³ of concrete, beside the first cap's 3.6 m² and 2.7 m³ (the hand
working at LONG_CAP_SIZE), the turn changing neither.
"""

import time

import road_typed_points
import road_values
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
BEAM_CAP_SECTION = "500x800"
# The long cap, 32 000 square and 300 high by the form's size text, turned 45 degrees. By hand
# (GB 50854: its four sides, no bottom form): 0.3*(32.0+32.0+32.0+32.0) = 38.4 m2; its concrete
# 32.0*32.0*0.3 = 307.2 m3.
LONG_CAP_SIZE = "32000x32000x300"
# Typed first: its height below 200 is raised to 200, without a message box.
LONG_CAP_LOW = "32000x32000x150"
# Where the long cap is inserted, from the view's top left: above the grid and clear of its
# axes' ends, so that the cap, standing on the corner it is inserted by and turned 45 degrees,
# rises away from the grid.
LONG_CAP_AT = (0.5, 80)
# The caps' fill over the black view in the formwork edition.
CAP_FILL = (120, 101, 83)
LONG_CAP_FORMULA = "0.3*(32.0+32.0+32.0+32.0)"
LONG_CAP_TOTAL = 38.4
LONG_CAP_CONCRETE = 307.2


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    # The grid's point 1/A at the plan's origin, so that the long cap's typed corners lie
    # below the grid.
    road.step("axis-grid-at-origin", road_typed_points.axis_grid_at_origin, u, window)
    road.step("property-pane", steps.raise_property_pane, road.user)
    grid = road.step("pile-cap", steps.place_by_corners, u, window, "承台基础", "1/A", "2/B")
    road.step("pile-cap-size-kept", type_cap_size, u, window, grid, "1800x900", CAP_SIZE)
    road.step("beam-cap", place_beam_cap, u, window, grid, "2/C", "1/C")
    road.step("beam-cap-length-kept", type_beam_cap_row, u, window, grid, "长度", "50ab", BEAM_CAP_LENGTH)
    road.step("beam-cap-section-found", type_beam_cap_row, u, window, grid, "截面", "10500x800", BEAM_CAP_SECTION)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "pile_cap.xlsx",
                          lambda rows: steps.expect_report_row(rows, CAP, FORMULA, TOTAL, "the cap's formwork"),
                          FLOOR)
    road.step("concrete-report", read_concrete, road, window)
    region = road.step("long-cap", place_long_cap, u, window)
    road.step("long-cap-formwork", long_cap_formwork, u, window, region)
    road.step("long-cap-report", read_long_cap, road)
    steps.quit_without_saving(road, window)


def place_long_cap(u, window):
    """The side panel's tab "矩形", its 尺寸 box typed with LONG_CAP_LOW and LONG_CAP_SIZE (no
    message box for either), and "尺寸放置" with F1: the insertion point picked at LONG_CAP_AT,
    "45度" typed at "输入角度/指定插入点", and "0,-40000" typed at the next "指定点【正常】"
    ends the tool. Answers the view beside the panel, found before the cap
    fills most of it."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 1600 - x - w, h)
    grid = steps.whole_grid(u, region)
    # The tabs' row at the panel's top: "对角矩形" below holds the same word.
    u.click_text("矩形", region=(x + w, y, 420, 60))
    u.wait_text("尺寸放置", region=(x + w, y, 420, 200))
    for typed in (LONG_CAP_LOW, LONG_CAP_SIZE):
        road_values.type_into_box(u, "尺寸", typed, "名称", side)
        road_values.expect_no_box(u, "尺寸", typed)
    at = (x + int(w * LONG_CAP_AT[0]), y + LONG_CAP_AT[1])
    top = grid.point("1/C")[1]
    steps.expect(at[1] < top - 60, "the long cap's point %r is not above the grid (its C at %d)" % (at, top))
    u.click_text("尺寸放置", region=(x + w, y, 420, 200))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定点", away)
    u.key("F1")
    steps.wait_prompt(u, "旋转", away)
    u.move(*at)
    time.sleep(0.5)
    u.click(*at)
    steps.wait_prompt(u, "输入角度", away)
    # The angle's 度 is no ASCII key: xdotool types it by a key it maps for the moment, as an
    # input method hands over a character.
    u._run(["xdotool", "type", "--delay", "120", "--", "45度"])
    time.sleep(1)
    u.shot(keep_as="long-cap-angle-typed")
    u.key("Return")
    steps.wait_prompt(u, "正常", away)
    road_typed_points.type_answer(u, "0,-40000")
    road_typed_points.expect_ended(u, "指定点", away)
    u.shot(keep_as="long-cap-turned")
    return region


def long_cap_formwork(u, window, region):
    """"计算模板" with the whole floor shown: a click at its prompt inside the long cap (the
    middle of the pixels of the caps' fill, nearly all of them the long cap's) picks it, a right
    click ends the pick, and the dialog 模板计算 comes; 确定 runs it."""
    steps.zoom_extents(u, region)
    time.sleep(1)
    steps.ribbon_button(u, "计算模板")
    x, y, w, h = region
    steps.wait_prompt(u, "选择要计算的构件", (x + 20, y + 20))
    screen = u.shot()
    filled = [(px, py) for py in range(y, y + h, 8) for px in range(x, x + w, 8)
              if all(abs(c - f) < 12 for c, f in zip(screen.pixel(px, py), CAP_FILL))]
    steps.expect(len(filled) > 100, "the long cap's fill in the view: %d pixels" % len(filled))
    centre = (sum(p[0] for p in filled) // len(filled), sum(p[1] for p in filled) // len(filled))
    u.click(*centre)
    time.sleep(1)
    u.click(*centre, button=3)
    u.wait_placed(u.wait_window("模板计算"))
    u.click_text("确定")
    u.wait_window_gone("模板计算")
    steps.wait_formwork_run_ended(u)


def read_long_cap(road):
    """The floor's report and its 砼量 exported: a row of CT-1 (the form's name again) holds the
    long cap's hand-worked figures beside the first cap's."""
    u = road.user
    report = steps.open_report(u)
    steps.report_floor(u, report, FLOOR)
    path = road.path("out", "long_cap.xlsx")
    steps.export_report(u, report, path)
    rows = [(formula, value) for label, formula, value in steps.read_report_rows(path) if label == CAP]
    steps.expect((LONG_CAP_FORMULA, LONG_CAP_TOTAL) in rows and (FORMULA, TOTAL) in rows,
                 "the report's rows of %s: %r, not the long cap's %r beside %r" %
                 (CAP, rows, (LONG_CAP_FORMULA, LONG_CAP_TOTAL), (FORMULA, TOTAL)))
    steps.show_concrete_report(u, report, FLOOR)
    path = road.path("out", "long_cap_concrete.xlsx")
    steps.export_report(u, report, path)
    volumes = sorted(value for label, _, value in steps.read_report_rows(path) if label == CAP)
    steps.expect(len(volumes) == 2 and abs(volumes[0] - CONCRETE) < 1e-6 and abs(volumes[1] - LONG_CAP_CONCRETE) < 1e-6,
                 "the concrete of the two caps %s: %r, not %r and %r" % (CAP, volumes, CONCRETE, LONG_CAP_CONCRETE))
    steps.close_report(u, report)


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


def type_beam_cap_row(u, window, grid, row, text, shown):
    """A click on the beam-type cap, a tenth of a bay above C between 1 and 2 (its 600 across
    lie there), selects it; the pane's grid, focused by a click on 类型, scrolls under the wheel
    down to `row`, which is typed over and Return: the pane shows `shown`, and the prompt line
    says nothing of it."""
    (ax, cy), (bx, _) = grid.point("1/C"), grid.point("2/C")
    bay = abs(grid.point("1/B")[1] - cy)
    u.click((ax + bx) // 2 + 12, cy - bay // 10)
    kind = u.wait_text("类型", region=PROPERTY_PANE)
    u.click(*kind.centre)
    u.move(kind.x + 40, kind.centre[1])
    u.wheel(-5)
    type_in_row(u, window, row, text, shown, "beam-cap-" + row)
    screen = u.shot()
    status = (0, screen.height - 40, screen.width, 40)
    steps.expect(not any(u.find_text(word, screen=screen, region=status) for word in ("不是数", "不在", "已取整")),
                 "the prompt line speaks of %r" % text)
    # The cap still ends at axis 1: its fill inside, just right of 1, and none just left of it.
    screen = u.shot()
    level = cy - bay // 10
    inside, outside = sum(screen.pixel(ax + 15, level)), sum(screen.pixel(ax - 15, level))
    steps.expect(inside > outside + 100, "the beam-type cap's fill right of axis 1 (%d) and left of it (%d)" %
                 (inside, outside))
    return True
