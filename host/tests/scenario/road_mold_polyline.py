"""The supplementary formwork road: a new project, 1层 made current, an axis grid, and a slab
drawn over 4/B-5/C (so that "计算模板" has a member to measure). The side panel "补充数据"
(its button on the ribbon's 开始) takes the name BC1+, the height 300 and 底面; its "矩形"
asks "指定起点[宽0.00][高0.30]"; a typed "3000,3000" is no size (a number, then no "*" or "x")
and no point either (only picks are): the same prompt comes again with the sizes as they were,
and the rectangle is drawn between the snapped axis points 1/A and 3/B: BC1, its name box then
showing BC2+. Then the width 200 and 侧面 ticked as well; its
"多边形" asks "指定起点[宽0.20][高0.30]" and draws an open strip 4/A-6/A-6/B, ended by a right
click: BC2 (it leaves the axis 6 free above B: a line covered whole is not found again). BC2
picked on its leg 6/A-6/B: its row 宽度 refuses the negative -0.1 and shows 0.2 again. "计算模板" over the whole grid and the report ("查看报表") exported: the
supplementary rows beside the slab's. The project saved, the program ended and started again,
the project opened: the polylines are drawn where they were, and "计算模板" reports the same
rows.

The hand working (GB 50854: a supplementary area is measured by its plan area, a strip by its
width along its length plus its sides as high as the item), axis spacing 3000 both ways:
  BC1, an area (width 0) 6000 x 3000 with its bottom: S = 6.0*3.0 = 18.0 m²
  BC2, a strip 200 wide and 300 high along 6000 + 3000 = 9000, its bottom and two sides:
       W*L + L*H*2 = 0.2*9.0 + 9.0*0.3*2 = 1.8 + 5.4 = 7.2 m²
  补充量 18.0 + 7.2 = 25.2 m²
  B1#, the slab 3000 x 3000 at the floor's 100: its bottom 9.0 and four sides 4*3.0*0.1 = 1.2,
       3.0*(0.1+0.1+0.1+0.1+3.0) = 10.2 m²
  总计 25.2 + 10.2 = 35.4 m²
"""

import road_values
import steps
from road_raft_formwork import type_in_row

PROJECT = "新工程"
FLOOR = "1层"
ROWS = {
    "BC1": ("6.0*3.0", 18.0),
    "BC2": ("0.2[宽]*(6.0+3.0)+(6.0+3.0)*0.3[高]*2", 7.2),
    "B1#": ("3.0*(0.1+0.1+0.1+0.1+3.0)", 10.2),
}
SUPPLEMENT = 25.2
TOTAL = 35.4
RECTANGLE = ("1/A", "3/B")
STRIP = ("4/A", "6/A", "6/B")


def run(road):
    u, program = road.user, road.program
    header = "%s/%s/%s.zaz" % (road.path("projects"), PROJECT, PROJECT)

    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("slab", steps.draw_slab, u, window, "4/B", "5/C")
    road.step("form", open_form, u, window)
    road.step("rectangle-values", rectangle_values, u, window)
    road.step("rectangle", draw_rectangle, u, window)
    road.step("strip-values", strip_values, u, window)
    road.step("strip", draw_strip, u, window)
    road.step("polylines-seen", expect_polylines, u, window)
    road.step("property-pane", steps.raise_property_pane, u)
    road.step("strip-width-row", strip_width_row, u, window)
    first = report(road, window, "first")

    road.step("save", steps.save_project, u)
    steps.quit_without_saving(road, window)

    program.start()
    road.step("started-again", steps.wait_main_window, u)
    window = road.step("open-project", steps.open_project, u, header, PROJECT)
    # The project opens on its first floor, as every project does; the user goes back to
    # the floor the members are on.
    road.step("first-floor-current", steps.expect_floor_current, u, "基础层")
    road.step("floor-back", steps.make_floor_current, u, FLOOR)
    road.step("polylines-back", expect_polylines, u, window)
    again = report(road, window, "again")
    steps.expect(again == first, "the report after reopening differs: %r against %r" % (again, first))
    steps.quit_without_saving(road, window, "quit-again")


def side_panel(u, window):
    x, y, w, h = steps.view_region(u, window)
    return (x + w, y, 1600 - x - w, h)


def open_form(u, window):
    steps.ribbon_button(u, "补充数据", tab="开始")
    side = side_panel(u, window)
    # The panel bears the form's caption above its group "补充量".
    u.wait_text("补充数据", region=(side[0], side[1] - 30, side[2], 60))
    u.wait_text("补充量", region=side)
    u.wait_text("多边形", region=side)


def rectangle_values(u, window):
    side = side_panel(u, window)
    road_values.type_into_box(u, "名称", "BC1+", "材质", side)
    road_values.type_into_box(u, "高度", "300", "材质", side)
    # The box shows the millimetres typed in metres.
    u.wait_text("0.3", region=side)
    u.click_text("底面", region=side)


def strip_values(u, window):
    side = side_panel(u, window)
    road_values.type_into_box(u, "宽度", "200", "材质", side)
    u.wait_text("0.2", region=side)
    u.click_text("侧面", region=side)


def view_and_grid(u, window):
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    return region, u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))


def draw_rectangle(u, window):
    """"矩形": a start and the opposite corner, snapped to the axis points; a right click at
    the next start ends the command. The name box moves on to the next number."""
    region, grid = view_and_grid(u, window)
    side = side_panel(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    u.click_text("矩形", region=side)
    steps.wait_first_prompt(u, "指定起点[宽0.00][高0.30]", away, (region[0] + region[2] // 3, region[1] + 40))
    # Coordinates are neither a size nor a point here: the same prompt comes again, the run's
    # sizes as they were.
    u.type("3000,3000")
    u.key("Return")
    steps.wait_prompt(u, "指定起点[宽0.00][高0.30]", away)
    steps.click_snapped(u, grid.point(RECTANGLE[0]))
    steps.wait_prompt(u, "指定下一点[宽0.00][高0.30]", away)
    steps.click_snapped(u, grid.point(RECTANGLE[1]))
    steps.wait_prompt(u, "指定起点[宽0.00][高0.30]", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    u.wait_text("BC2+", region=side)


def draw_strip(u, window):
    """"多边形": three axis points and a right click leave the strip open; a second right
    click at the next start ends the command."""
    region, grid = view_and_grid(u, window)
    side = side_panel(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    u.click_text("多边形", region=side)
    steps.wait_first_prompt(u, "指定起点[宽0.20][高0.30]", away, (region[0] + region[2] // 3, region[1] + 40))
    steps.click_snapped(u, grid.point(STRIP[0]))
    for point in STRIP[1:]:
        steps.wait_prompt(u, "指定下一点[宽0.20][高0.30]", away)
        steps.click_snapped(u, grid.point(point))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    steps.wait_prompt(u, "指定起点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    u.wait_text("BC3+", region=side)


def strip_width_row(u, window):
    """BC2 picked on its leg 6/A-6/B, a little right of the axis; its row 宽度 typed over with
    -0.1, which the row refuses as negative, the strip keeping its 0.2 (its formwork below is
    then the one of 200 mm)."""
    region, grid = view_and_grid(u, window)
    (x6, ya), (_, yb) = grid.point("6/A"), grid.point("6/B")
    u.click(x6 + 3, (ya + yb) // 2)
    type_in_row(u, window, "宽度", "-0.1", "0.2", "strip-width-negative")


def _bright_red(p):
    r, g, b = p
    return r > 200 and g < 80 and b < 80


def expect_polylines(u, window):
    """The polylines are drawn in their red: the rectangle's four sides and the strip's two
    legs, between their axis points; and nowhere along an axis line that none follows."""
    region, grid = view_and_grid(u, window)
    screen = u.shot()

    def red_near(a, b, f):
        (x0, y0), (x1, y1) = grid.point(a), grid.point(b)
        x, y = int(x0 + (x1 - x0) * f), int(y0 + (y1 - y0) * f)
        return any(_bright_red(screen.pixel(x + dx, y + dy)) for dx in range(-3, 4) for dy in range(-3, 4))

    legs = [("1/A", "3/A"), ("3/A", "3/B"), ("3/B", "1/B"), ("1/B", "1/A"), ("4/A", "6/A"), ("6/A", "6/B")]
    missing = ["%s-%s" % leg for leg in legs if not all(red_near(*leg, f) for f in (0.25, 0.5, 0.75))]
    steps.expect(not missing, "the polylines are not drawn along %s" % ", ".join(missing))
    free = [("1/C", "3/C"), ("6/B", "6/C"), ("4/C", "5/C")]
    drawn = ["%s-%s" % leg for leg in free if any(red_near(*leg, f) for f in (0.25, 0.5, 0.75))]
    steps.expect(not drawn, "a polyline is drawn along %s, where none was" % ", ".join(drawn))


def report(road, window, suffix):
    """"计算模板" over the whole grid, the report exported and its rows checked against the
    hand working; answers them."""
    seen = {}

    def check(rows):
        for label, (formula, value) in ROWS.items():
            steps.expect_report_row(rows, label, formula, value, "%s's formwork" % label, total=False)
        got = rows.get("补充量", (None, None))[1]
        steps.expect(got is not None and abs(got - SUPPLEMENT) < 1e-6,
                     "the supplementary total: %r, not %r" % (rows.get("补充量"), SUPPLEMENT))
        got = rows.get("总计", (None, None))[1]
        steps.expect(got is not None and abs(got - TOTAL) < 1e-6,
                     "the report's total: %r, not %r" % (rows.get("总计"), TOTAL))
        seen.update(rows)

    steps.formwork_report(road, window, lambda g: g.box("1/A", "6/C", margin=40), "mold-%s.xlsx" % suffix, check,
                          FLOOR, suffix="-" + suffix)
    return seen
