"""The column-wall's formwork road: a new project, 1层 made current, an axis grid, the family
"柱墙" and its "放置柱墙", whose form in the side pane shows "柱墙放置" with the tab 结构柱墙;
its "绘制" takes two corners picked at the axis points 1/A and 2/B, the letter K typed at
"指定下一点" ending the corners as any typed text does, and the column-wall Q1 fills the box
between them. "计算模板" over it, and the report ("查看报表")
exported: Q1 is listed with the formwork of its four sides, 3.0*(3.0+3.0+3.0+3.0) = 36 m².
Before that, "整层三维" from the south-west shows the column-wall's body, its top and two sides
lit in different shades of its colour, and "关闭三维" the plan again; and the project's settings
show the page 柱墙 with its colours only, where the secondary wall's colour opens the colour
chooser.

The column-wall fills 3000 × 3000 in a storey 3000 high. In the formwork edition its body has
formwork on its sides only: the top and the bottom are flagged as no formwork.

A second column-wall, its 构件类型 set to 柱 in the form, fills 3/A-4/B: the report totals it
under the family "柱" and Q1 under "墙", 36 m² each, 72 m² in all (a column-wall of kind 柱 is
a column to the user; its family is the first character of its name).

Then "画圆": the centre clicked at 5/B and "1000ab" typed at "指定半径", read as the command
reads a radius, by its leading digits: 1000 gives the round column-wall Q3, whose fill shows
round its centre; "计算模板" over it and the report again: Q3 is listed with
the formwork of its round side. Last "转弧" turns Q1's edge on axis 2 into a half circle that
bulges toward axis 3, and its formwork takes the round face in place of the straight one.
"""

import road_strip_footing
import steps

PROJECT = "新工程"
FLOOR = "1层"
WALL = "Q1"
FORMULA = "3.0*(3.0+3.0+3.0+3.0)"
TOTAL = 36.0
# "画圆" at 5/B with the typed radius 1000 gives Q3, the third member of the name Q1+. Its
# formwork (GB 50854: a round column's contact area is its circumference times its height) is
# pi * 2.0 * 3.0 = 18.850 m2; the circumference taken to the whole millimetre, 6283 mm, gives
# 6.283 * 3.0 = 18.849 m2. The top and the bottom take none.
CENTRE = "5/B"
RADIUS = 1000
CIRCLE = "Q3"
CIRCLE_TOTAL = 18.850
# "转弧" on Q1's edge along axis 2, through a point half way to axis 3: the arc snaps to a half
# circle of radius 1.5 m. GB 50854 measures the contact faces: three straight ones of 3.0 m and
# the round one. The body follows the arc of 4712 mm in chords, halved while one is longer than
# max(10, 0.1 * 1500) = 150 mm: 32 chords of 2 * 1500 * sin(pi / 64) = 147.2 mm, each taken to
# the whole millimetre, 0.147 m. 3.0 * (32 * 0.147 + 3 * 3.0) = 3.0 * 13.704 = 41.112 m2 (the
# true half circle, pi * 1.5 * 3.0 + 27.0 = 41.137 m2, is 0.06 % more).
ARC_TOTAL = 41.112


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid, before = road.step("column-wall", draw_column_wall, u, window, "1/A", "2/B")
    after = filled_in_box(u.shot(keep_as="column-wall"), grid.box("1/A", "2/B"))
    steps.expect(after > before + 1000, "the column-wall's fill between 1/A and 2/B: %d pixels, %d before" %
                 (after, before))
    road.step("floor-3d", show_floor_3d, u, window)
    u.shot(keep_as="column-wall-3d")
    road.step("floor-3d-closed", road_strip_footing.close_floor_3d, u)
    road.step("settings", wall_settings_page, u)
    road.step("column-kind", draw_column_wall, u, window, "3/A", "4/B", kind="柱")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "4/B", margin=40), "column_wall.xlsx",
                          check_families, FLOOR)
    grid, before = road.step("circle", draw_circle, u, window, CENTRE, RADIUS)
    after = filled_in_box(u.shot(keep_as="column-wall-circle"), circle_box(grid, CENTRE, RADIUS))
    steps.expect(after > before + 500, "the circular column-wall's fill round %s: %d pixels, %d before" %
                 (CENTRE, after, before))
    steps.formwork_report(road, window, lambda g: g.box("4/A", "6/C", margin=40), "column_wall_circle.xlsx",
                          check_circle, FLOOR, suffix="-circle")
    road.step("arc-edge", arc_edge, u, window)
    u.shot(keep_as="column-wall-arc")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "3/B", margin=20), "column_wall_arc.xlsx",
                          check_arc, FLOOR, suffix="-arc")
    steps.quit_without_saving(road, window)


def check_families(rows):
    """Q1's own row, and the two families' totals: "墙" for Q1, "柱" for the column-wall of
    kind 柱."""
    steps.expect_report_row(rows, WALL, FORMULA, TOTAL, "the column-wall's formwork", total=False)
    for family in ("墙", "柱"):
        got = rows.get(family, (None, None))[1]
        steps.expect(got is not None and abs(got - TOTAL) < 1e-6,
                     "the family %s totals %r, not %r: %r" % (family, got, TOTAL, sorted(rows)))
    got = rows.get("总计", (None, None))[1]
    steps.expect(got is not None and abs(got - 2 * TOTAL) < 1e-6, "the workbook's total: %r" % (got,))


def draw_column_wall(u, window, first, second, kind=None):
    """The form's "绘制" in its group 结构柱墙: two corners picked at axis points, then K typed at
    "指定下一点" and Enter, which ends the corners (only picks are corners). With `kind` its
    构件类型 is chosen first."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 420, h)
    u.wait_text("结构柱墙", region=side)
    if kind is not None:
        choose_kind(u, side, kind)
    # The topmost 绘制 of the pane is the structural group's; the secondary wall's lies below.
    # Its row also holds 快速绘制, left of it: the rightmost of the top row is the button.
    found = u.wait_for("the button 绘制", lambda s: u.find_text("绘制", screen=s, region=side, every=True))
    top = min(b.y for b in found)
    draw = max((b for b in found if b.y - top < 6), key=lambda b: b.x)
    u.click(*draw.centre)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起始点", away)
    # The command keeps the view, which may show part of the floor: the whole floor is shown
    # (the prompt stays) and the grid taken once the view has settled.
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    before = filled_in_box(u.shot(), grid.box(first, second))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point(second))
    steps.wait_prompt(u, "指定下一点", away)
    u.type("K")
    u.key("Return")
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    return grid, before


def check_circle(rows):
    """Q3's row holds the formwork of its round side."""
    got = rows.get(CIRCLE, (None, None))[1]
    steps.expect(got is not None and abs(got - CIRCLE_TOTAL) < 0.002,
                 "the circular column-wall's formwork: %r, not %r: %r" % (got, CIRCLE_TOTAL, sorted(rows)))


def check_arc(rows):
    """Q1's row holds the formwork of its three straight sides and its round one."""
    got = rows.get(WALL, (None, None))[1]
    steps.expect(got is not None and abs(got - ARC_TOTAL) < 1e-6,
                 "Q1's formwork with its arc edge: %r, not %r: %r" % (got, ARC_TOTAL, rows.get(WALL)))


def arc_edge(u, window):
    """The form's "转弧" in its group 结构柱墙 (the upper of the two): Q1 picked on its left
    edge, then its right edge along axis 2, and the arc's point half way to axis 3. The arc
    then bulges out of Q1 between 2/A and 2/B."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 420, h)
    u.wait_text("结构柱墙", region=side)
    found = u.wait_for("the button 转弧", lambda s: u.find_text("转弧", screen=s, region=side, every=True))
    u.click(*min(found, key=lambda b: b.y).centre)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "选择结构柱墙", away)
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    (x1, ya), (x2, _), (x3, _) = grid.point("1/A"), grid.point("2/A"), grid.point("3/A")
    yb = grid.point("1/B")[1]
    middle = (ya + yb) // 2
    u.click(x1, middle)
    steps.wait_prompt(u, "选择边，进行转弧", away)
    u.click(x2, middle)
    steps.wait_prompt(u, "指定弧度", away)
    before = filled_in_box(u.shot(), ((x2 + 4, middle - 10), ((x2 + x3) // 2 - 8, middle + 10)))
    u.click((x2 + x3) // 2, middle)
    u.move(*away)
    u.wait_no_text("指定弧度", size=steps.PROMPT_SIZE)
    after = u.wait_for("the arc's fill right of axis 2", lambda s: (lambda n: n if n > before + 200 else None)(
        filled_in_box(s, ((x2 + 4, middle - 10), ((x2 + x3) // 2 - 8, middle + 10)))), timeout=10)
    return before, after


def circle_box(grid, centre, radius):
    """A screen box inside the circle of `radius` mm round the axis point, the axis lines through
    it left out by the fill count."""
    (x0, _), (x1, _) = grid.point("1/A"), grid.point("2/A")
    half = int(abs(x1 - x0) * radius / 3000 * 0.6)
    x, y = grid.point(centre)
    return (x - half, y - half), (x + half, y + half)


def draw_circle(u, window, centre, radius):
    """The form's "画圆" in its group 结构柱墙: the centre clicked at an axis point, the radius
    typed at "指定半径" with letters after it and Enter: the radius is its leading digits."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 420, h)
    u.wait_text("结构柱墙", region=side)
    # The structural group's button row reads 画圆, 快速绘制, 绘制; the secondary wall's lies below.
    found = u.wait_for("the button 画圆", lambda s: u.find_text("画圆", screen=s, region=side, every=True))
    u.click(*min(found, key=lambda b: b.y).centre)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定圆心", away)
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    before = filled_in_box(u.shot(), circle_box(grid, centre, radius))
    steps.click_snapped(u, grid.point(centre))
    steps.wait_prompt(u, "指定半径", away)
    # Letters after the radius: the command reads its leading digits.
    u.type("%dab" % radius)
    u.key("Return")
    u.move(*away)
    u.wait_no_text("指定半径", size=steps.PROMPT_SIZE)
    return grid, before


def choose_kind(u, side, kind):
    """The drop-down right of "构件类型" opened and `kind` clicked in its list; the box then
    shows it."""
    label = u.wait_text("构件类型", region=side)
    row = (label.x + label.width, label.y - 4, side[0] + side[2] - label.x - label.width, label.height + 8)
    shown = u.wait_text("墙", region=row)
    u.click(*shown.centre)
    below = (row[0], row[1] + row[3], row[2], 120)
    u.click_text(kind, region=below)
    u.wait_text(kind, region=row)


def show_floor_3d(u, window):
    """"整层三维" seen from the south-west: the column-wall's body in its own colour, its top
    and the two sides in view each lit differently."""
    region = steps.view_region(u, window)
    # A click that the ribbon did not take (the button stays 整层三维) is given once more.
    for attempt in (1, 2):
        steps.ribbon_button(u, "整层三维", tab="开始", panel="视图")
        u.move(region[0] + region[2] // 2, region[1] + region[3] // 2)
        try:
            u.wait_text("关闭三维", size=steps.RIBBON_SIZE, region=steps.RIBBON)
            break
        except steps.ScenarioError:
            if attempt == 2 or not u.find_text("整层三维", size=steps.RIBBON_SIZE, region=steps.RIBBON):
                raise
    steps.ribbon_button(u, "三维视图", tab="开始", panel="视图")
    u.click_text("西南视图", size=steps.RIBBON_SIZE)
    shades = u.wait_for("the column-wall's lit faces in 3D", lambda s: _green_shades(s, region) or None, timeout=30)
    steps.expect(len(shades) >= 3, "shades of the column-wall's faces in 3D: %r" % shades)
    return shades


def wall_settings_page(u):
    """The project's settings (the first button of the floor pane's bar): the page 柱墙 holds
    only the colours in the formwork edition. A click on the secondary wall's colour opens the
    colour chooser, and cancelling it and the dialog changes nothing."""
    dialog = steps.open_project_settings(u, "柱墙")
    x, y, w, h = dialog
    u.wait_text("颜色", region=dialog)
    row = u.wait_text("二次结构墙", region=dialog)
    steps.expect(not u.find_text("立筋", region=dialog) and not u.find_text("水平筋", region=dialog),
                 "the formwork edition's wall page shows only its colours")
    band = (row.x + row.width, row.y, x + w - row.x - row.width, row.height)
    swatch = u.wait_for("the secondary wall's colour swatch", lambda s: _swatch(s, band))
    whole = _swatch_right(u.shot(), band)
    u.click(*swatch)
    # The row taken shows the button of its value over the right end of the swatch.
    shorter = u.wait_for("the colour row's button",
                         lambda s: (lambda r: r if r is not None and r < whole - 8 else None)(_swatch_right(s, band)))
    u.click((shorter + whole) // 2 + 1, row.centre[1])
    chooser = u.wait_placed(u.wait_window("颜色"))
    u.shot(keep_as="colour-chooser")
    u.click_text("取消", region=(chooser[0], chooser[1] + chooser[3] // 2, chooser[2], chooser[3] // 2))
    u.wait_window_gone("颜色")
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def _green_pixels(screen, band):
    x, y, w, h = band
    return [(c, r) for r in range(y, y + h) for c in range(x, x + w)
            if (lambda p: p[1] > p[0] + 40 and p[1] > p[2] + 40)(screen.pixel(c, r))]


def _swatch(screen, band):
    """The middle of the green swatch in the row's band."""
    points = _green_pixels(screen, band)
    if len(points) < 20:
        return None
    return (sum(p[0] for p in points) // len(points), sum(p[1] for p in points) // len(points))


def _swatch_right(screen, band):
    points = _green_pixels(screen, band)
    return max(p[0] for p in points) if len(points) >= 20 else None


def _green_shades(screen, region):
    """The shades of the member's green that cover a face's worth of the view each: the plan's
    flat fill is one shade, a lit body shows one per face turned to the light differently."""
    x, y, w, h = region
    shades = {}
    for r in range(y + 10, y + h - 10, 3):
        for c in range(x + 10, x + w - 10, 3):
            red, green, blue = screen.pixel(c, r)
            if 60 < green < 230 and green > red + 30 and green > blue + 30:
                shades[green // 8] = shades.get(green // 8, 0) + 1
    wide = sorted(level * 8 for level, count in shades.items() if count >= 150)
    return wide if len(wide) >= 3 else None


def filled_in_box(screen, box):
    """The pixels inside the box, a few pixels clear of its axis lines, that are not black."""
    (x0, y0), (x1, y1) = box
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    count = 0
    for y in range(top + 4, bottom - 3, 2):
        for x in range(left + 4, right - 3, 2):
            count += sum(screen.pixel(x, y)) > 90
    return count * 4
