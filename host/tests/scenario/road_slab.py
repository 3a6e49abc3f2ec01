"""The slab's formwork road: a new project, 1层 made current, an axis grid, the family "板"
and its "绘制板", whose panel's "绘制板" draws a slab by clicks on the axis points 1/A and
2/B, the letter K typed at "指定下一点" ending its corners (only picks are corners: any other
answer ends them), which numbers it B1# from the panel's 编号 "B1+#". The panel's 编号 then
takes "L1+#" and "板编号" renumbers the slab picked by a box around it: L1#, the box then
showing L2+#. "计算模板" over the slab, and the report ("查看报表") exported: the slab L1# is
listed with its formwork, 3.0*(0.1+0.1+0.1+0.1+3.0) = 10.2 m². Then a 编号 without digits,
"XB#", has no number to count from: "板编号" over the slab gives it XB# as typed, without a word
on the prompt line, the box keeps XB#, and a click inside the slab shows XB# as its 编号 in the
property pane.

The slab spans 3000 × 3000 at the floor's thickness of 100: its bottom 3.0*3.0 = 9.0 m² and
its four sides 0.1 high, 4*3.0*0.1 = 1.2 m², 10.2 m² in all.
"""

import road_values
import steps

PROJECT = "新工程"
FLOOR = "1层"
SLAB = "L1#"
PATTERN = "L1+#"
NEXT_PATTERN = "L2+#"
PLAIN = "XB#"
# The property pane under the floor list, left of the view, once its divider is raised.
PROPERTY_PANE = (0, 690, 370, 240)
FORMULA = "3.0*(0.1+0.1+0.1+0.1+3.0)"
TOTAL = 10.2


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid = road.step("slab", draw_slab_ended_by_text, u, window, "1/A", "2/B")
    road.step("number", number_slab, u, window, grid, PATTERN)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "slab.xlsx",
                          lambda rows: steps.expect_report_row(rows, SLAB, FORMULA, TOTAL, "the slab's formwork"),
                          FLOOR)
    road.step("property-pane", steps.raise_property_pane, u)
    road.step("number-as-typed", number_slab_as_typed, u, window, grid, PLAIN)
    steps.quit_without_saving(road, window)


def draw_slab_ended_by_text(u, window, first, second):
    """The panel's "绘制板": two diagonal corners picked at axis points, then K typed and Enter
    at "指定下一点", which ends the outline as a right click would; Escape at the next start.
    Answers the axis grid."""
    region, grid = steps.open_slab_panel(u, window)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    u.click_text("绘制板", region=(x + w, y + 60, 420, 120))
    steps.pick_axis_points(u, grid, (first, second), ("指定起始点", "指定下一点"), away)
    steps.wait_prompt(u, "指定下一点", away)
    u.type("K")
    u.key("Return")
    steps.wait_prompt(u, "指定起始点", away)
    u.key("Escape")
    return grid


def number_slab(u, window, grid, pattern):
    """The panel's 编号 takes the pattern; "板编号" and a box around the slab, ended by a right
    click: one slab, one pick, so the command ends."""
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, h)
    road_values.type_into_box(u, "编号", pattern, "高差", side)
    u.click_text("板编号", region=side)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "选取要编号的板", away)
    (x0, y0), (x1, y1) = grid.box("1/A", "2/B", margin=40)
    steps.drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    # One slab numbered from 1: the box moves on to the next number.
    u.wait_text(NEXT_PATTERN, region=side)


def number_slab_as_typed(u, window, grid, pattern):
    """A 编号 without digits: "板编号" and a box around the slab, ended by a right click, give it
    the text as typed; nothing is said on the prompt line and the box keeps the text. A click
    inside the slab shows the text as its 编号 in the property pane."""
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, h)
    road_values.type_into_box(u, "编号", pattern, "高差", side)
    u.click_text("板编号", region=side)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "选取要编号的板", away)
    (x0, y0), (x1, y1) = grid.box("1/A", "2/B", margin=40)
    steps.drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    u.move(*away)
    u.wait_no_text("选取要编号的板", size=steps.PROMPT_SIZE)
    screen = u.shot()
    steps.expect(not u.find_text("没有起始编号", screen=screen, region=(0, screen.height - 40, screen.width, 40)),
                 "nothing said on the prompt line of a 编号 without digits")
    u.wait_text(pattern, region=side)
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/B")
    u.click((ax + bx) // 2 + (bx - ax) // 4, (ay + by) // 2)
    u.wait_text(pattern, region=PROPERTY_PANE)
    u.shot(keep_as="slab-numbered-as-typed")
    u.move(*away)
    u.key("Escape")
