"""The strip footing's road: a new project, 1层 made current, an axis grid, the family "基础"
and its "条形基础", whose side panel shows the footing's cross-section and "绘 制"; the footing
is drawn along the axis A from 1/A to 3/A (the picked line its left outer edge, the section
line the drawing starts on) and the command ended with Esc. "计算模板" over the footing, and the
report ("查看报表") exported: the footing 条基编号 is listed with its formwork.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
FOOTING = "条基编号"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("strip-footing", draw_strip_footing, u, window, "1/A", "3/A")
    u.shot(keep_as="strip_footing")

    def listed(rows):
        formula, value = rows.get(FOOTING, (None, None))
        steps.expect(formula is not None and (value or 0) > 0,
                     "the workbook's row of %s: %r (rows %r)" % (FOOTING, rows.get(FOOTING), sorted(rows)))

    steps.formwork_report(road, window, lambda g: g.box("1/B", "3/A", margin=100), "strip_footing.xlsx", listed,
                          FLOOR)
    steps.quit_without_saving(road, window)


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
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point(second))
    steps.wait_prompt(u, "指定起点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    return grid

