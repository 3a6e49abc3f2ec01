"""The slab panel's other buttons, each shown by what the floor's formwork report then says:
a new project, 1层 made current, an axis grid (axes 3000 apart: axis n at x = 3000*(n-1),
A at y = 0, B at 3000, C at 6000) and beams of 300x600 on it: KL1 along A and KL2 along B
from 1 to 4, KL3 to KL6 on the axes 1 to 4 from A to B. The floor's slabs are 100 thick and
their tops lie at the beams' tops.

Formwork by GB 50854: the area of concrete against the forms. A slab's side against a beam's
side is no formwork, a slab's bottom is; an opening over 0.3 m² is deducted and its four
sides are added (up to 0.3 m² neither).

1. "批量布置" over the box 1/A-3/B finds the two bays of beams in it and places a slab in
   each, B1# (1-2) and B2# (2-3), from the panel's 编号 "B1+#". "点布" answered with the typed
   "3000,3000" makes no slab: the point prompt takes a pick only, and the command ends; "点布"
   again and a click at a point inside the bay 3-4 places B3# there. Each bay's slab runs between the beams' faces, 150 inside each
   axis: 3.0 - 0.15 - 0.15 = 2.7 square; its four sides lie against the beams, 600 deep
   against the slab's 100, so only the bottom counts:
     B1# = B2# = B3# = 2.7*2.7 = 7.29 m²; the two bays of "批量布置" 14.58 m².
2. "绘制板" draws B4# from 5/A to 6/C, clear of the beams (axis 4 lies 3000 away): 3.0 by
   6.0, straight 18.0 + (3.0+6.0)*2*0.1 = 19.8 m². "直线转弧" on its edge along C turns
   that edge into an arc of bulge 0.2; the outline runs counter-clockwise, so a positive
   bulge swells outwards, away from B:
     sweep 4*atan(0.2) = 0.789582 rad, radius 3.0/(2*sin(0.394791)) = 3.9 m,
     the segment 3.9²/2*(0.789582 - sin 0.789582) = 7.605*0.079523 = 0.60477 m²,
     the arc 3.9*0.789582 = 3.07937 m long;
     bottom 18.0 + 0.60477 = 18.60477, sides (3.0+6.0+6.0+3.07937)*0.1 = 1.80794,
     B4# = 20.41271 m².
   The area goes by the arc, not by its chord: the forms follow the concrete, and the chord
   leaves the segment out (19.8 m², 0.61 less). The slab's body cuts the arc into short
   straight pieces, which keep the area within 0.01 m² of the arc's.
   "绘制板洞" with 长宽 "600*800" at a point inside B1# (the point is its lower left
   corner): an opening 0.6*0.8 = 0.48 m², over 0.3 m², so its area comes off the bottom and
   its sides 2*(0.6+0.8)*0.1 = 0.28 m² are added: B1# = 7.29 - 0.48 + 0.28 = 7.09 m².
   (The program cuts every opening through the slab's body whatever its size, so one of
   0.3 m² or less is deducted and its sides added too; this one lies over the limit, where
   both agree.)
3. "删除板洞" on B1# and its opening gives B1# back its 7.29 m². "直线转弧" on the arc again
   turns it back into a straight edge. "绘制降板" with 高差 -100 from 5/A to 6/B, the lower
   half of B4#: B4# loses the drawn part and keeps 12000..15000 x 3000..6000, 9.0 m²; the
   lowered slab takes B4#'s number and thickness, its top at -100 (B4#'s bottom), and
   reaches 150 (the thickness, but at least 150) under B4# past the one edge drawn inside
   B4#: 12000..15000 x 0..3150, 3.0 by 3.15, 9.45 m².
     B4#: its bottom 3.0*3.0 = 9.0 and its four sides 4*3.0*0.1 = 1.2, the one along B
       the step down to the lowered slab: 10.2 m². (A slab's bottom is measured whole, no
       contact taken off it: the band 3.0*0.15 = 0.45 m² of B4#'s bottom that rests on the
       lowered slab stays in, where GB 50854 would leave it out, 9.75 m².)
     the lowered slab: its bottom 9.45 and its four sides (3.0+3.15)*2*0.1 = 1.23 (the one
       under B4# faces the air below B4#'s bottom): 10.68 m².
   Against the straight B4# of 19.8 the lowered slab adds 1.08 m²: the step 0.3, its own
   side under B4# 0.3, its ends 0.15 longer, 2*0.15*0.1 = 0.03, and the band 0.45 under B4#.
"""

import time

import road_values
import steps
from scenario_user import ScenarioError

PROJECT = "新工程"
FLOOR = "1层"
# The beams across first: the notation of a beam along A ends its leader 150 beside axis 2,
# and a click there for a beam across snaps to that end instead of to the axes' crossing.
BEAMS = [
    ("KL3 300x600", [("1/A", "1/B")]),
    ("KL4 300x600", [("2/A", "2/B")]),
    ("KL5 300x600", [("3/A", "3/B")]),
    ("KL6 300x600", [("4/A", "4/B")]),
    ("KL1 300x600", [("1/A", "4/A")]),
    ("KL2 300x600", [("1/B", "4/B")]),
]
SPACING = 3000  # mm between neighbouring axes
BAY = 7.29
# The opening's corner, in mm from 1/A: the jig's base point is the opening's lower left.
OPENING_AT = (1200, 1200)
OPENING_SIZE = (600, 800)
ARC_SLAB = 20.41271
ARC_TOLERANCE = 0.01
WHOLE_BOX = ("1/A", "6/C")
ZOOM_OUT = 1  # turns of the wheel
SEEN = {}  # the whole axis grid and the view as last seen


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("range", place_in_range, u, window, "1/A", "3/B")
    road.step("point", place_at_point, u, window, "3/A", "4/B")
    u.shot(keep_as="slab_panel_bays")
    report(road, window, "bays.xlsx", check_bays, "-bays")

    road.step("free-slab", draw_free_slab, u, window, "5/A", "6/C")
    road.step("arc", toggle_arc, u, window, "5/C", "6/C")
    road.step("opening", draw_opening, u, window)
    u.shot(keep_as="slab_panel_arc_opening")
    report(road, window, "arc.xlsx", check_arc_and_opening, "-arc")

    road.step("opening-deleted", delete_opening, u, window)
    road.step("arc-back", toggle_arc, u, window, "5/C", "6/C")
    road.step("lowered", draw_lowered, u, window, "5/A", "6/B", "-100")
    u.shot(keep_as="slab_panel_lowered")
    report(road, window, "lowered.xlsx", check_lowered, "-lowered")
    steps.quit_without_saving(road, window)


def report(road, window, workbook, check, suffix):
    steps.formwork_report(road, window, lambda g: SEEN["grid"].box(*WHOLE_BOX, margin=40), workbook,
                          check, FLOOR, suffix, read=steps.read_report_rows)


def slab_rows(rows, label):
    return [(formula, value) for name, formula, value in rows if name == label]


def expect_slab(rows, label, value, what, tolerance=1e-6):
    found = slab_rows(rows, label)
    steps.expect(len(found) == 1, "%s: rows %r of %s, not one (all rows: %r)" % (what, found, label, rows))
    formula, got = found[0]
    steps.expect(got is not None and abs(got - value) < tolerance,
                 "%s: %r (%r), not %r" % (what, got, formula, value))


def check_bays(rows):
    for label in ("B1#", "B2#", "B3#"):
        expect_slab(rows, label, BAY, "the bay's slab " + label)
    both = sum(v for label in ("B1#", "B2#") for _, v in slab_rows(rows, label))
    steps.expect(abs(both - 2 * BAY) < 1e-6, "the two bays of 批量布置: %r, not %r" % (both, 2 * BAY))


def check_arc_and_opening(rows):
    expect_slab(rows, "B1#", 7.09, "B1# with its opening")
    expect_slab(rows, "B2#", BAY, "B2# beside the opening")
    expect_slab(rows, "B4#", ARC_SLAB, "B4# with its arc edge", ARC_TOLERANCE)


def check_lowered(rows):
    expect_slab(rows, "B1#", BAY, "B1# without its opening")
    found = sorted(slab_rows(rows, "B4#"), key=lambda r: r[1] or 0)
    steps.expect(len(found) == 2, "B4# and its lowered slab: rows %r (all rows: %r)" % (found, rows))
    (_, rest), (_, lowered) = found
    steps.expect(abs(lowered - 10.68) < 1e-6, "the lowered slab: %r, not 10.68" % lowered)
    steps.expect(abs(rest - 10.2) < 1e-6, "B4# beside the lowered slab: %r, not 10.2" % rest)


def whole_view(u, window):
    """The view's region and the axis grid with the whole floor shown and then made smaller
    by a turn of the wheel: the beams along A and B take most of the view's width when the
    floor fills it, and the view is found by its black rows. The region first seen may be
    only part of the view; its middle lies in the view all the same."""
    # The wheel turns about the pointer: about the middle of the view as last found at rest.
    # A busy program may take the wheel before the double click: then all is done again.
    for attempt in range(3):
        x, y, w, h = SEEN.get("region") or steps.view_region(u, window)
        steps.zoom_extents(u, (x, y, w, h))
        time.sleep(1)
        u.move(x + w // 2, y + h // 2)
        u.wheel(-ZOOM_OUT)
        time.sleep(1)
        region = steps.view_region(u, window)
        try:
            grid = steps.whole_grid(u, region)
        except ScenarioError:
            continue
        if len(grid.columns) >= 6:
            SEEN["region"], SEEN["grid"] = region, grid
            return region, grid
    raise ScenarioError("the whole floor is not seen after %d tries" % 3)


def kept_view(u):
    """The view and the axis grid as whole_view last left them: nothing since has moved the
    floor (the slab commands leave the view alone), which the lines still seen show."""
    region, kept = SEEN["region"], SEEN["grid"]
    now = steps.settled_grid(u, region)
    steps.expect(same_place(now, kept), "the axis lines seen %r %r are not those seen before %r %r" %
                 (now.columns, now.rows, kept.columns, kept.rows))
    return region, kept


def draw_free_slab(u, window, first, second):
    """"绘制板" on the view as it is."""
    region, grid = kept_view(u)
    steps.draw_slab_on(u, region, grid, first, second)


def same_place(grid, kept):
    """Every axis line seen lies where one of the grid seen before did: B4# hides the axes 5
    and 6 from A to C once it is drawn, and the grid stays the one seen before."""
    near = lambda v, seen: any(abs(v - q) <= 2 for q in seen)
    return all(near(c, kept.columns) for c in grid.columns) and all(near(r, kept.rows) for r in grid.rows)


def model_point(grid, origin, dx, dy):
    """The screen point dx, dy mm from an axis point (y up in the model, down on screen)."""
    x, y = grid.point(origin)
    scale = (grid.columns[1] - grid.columns[0]) / SPACING
    return int(round(x + dx * scale)), int(round(y - dy * scale))


def away_of(region):
    return (region[0] + region[2] // 2, region[1] + 20)


def place_in_range(u, window, first, second):
    """"批量布置": the range's two corners at axis points."""
    whole_view(u, window)
    steps.open_slab_panel(u, window)
    # The panel narrows the view: what was seen beside the beams' panel no longer holds.
    SEEN.clear()
    region, grid = whole_view(u, window)
    away = away_of(region)
    steps.slab_panel_button(u, window, "批量布置")
    steps.pick_axis_points(u, grid, (first, second), ("指定范围起点", "指定范围终点"), away)
    u.wait_no_text("指定范围终点", size=steps.PROMPT_SIZE)


def place_at_point(u, window, corner, other):
    """"点布" answered with "3000,3000" typed: no pick, so the command ends without a slab (the
    view is taken anew after it, as what the typed text does to the view is the host's). Then
    "点布" again at the middle of the bay between two axis points, then Escape."""
    region, grid = kept_view(u)
    away = away_of(region)
    steps.slab_panel_button(u, window, "点布")
    steps.wait_prompt(u, "指定板内一点", away)
    u.type("3000,3000")
    u.key("Return")
    u.wait_no_text("指定板内一点", size=steps.PROMPT_SIZE)
    SEEN.clear()
    region, grid = whole_view(u, window)
    away = away_of(region)
    steps.slab_panel_button(u, window, "点布")
    steps.wait_prompt(u, "指定板内一点", away)
    (x0, y0), (x1, y1) = grid.point(corner), grid.point(other)
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    steps.wait_prompt(u, "指定板内一点", away)
    u.key("Escape")
    u.wait_no_text("指定板内一点", size=steps.PROMPT_SIZE)


def toggle_arc(u, window, first, second):
    """"直线转弧": the slab picked a little inside the middle of its edge between two axis
    points; the pick names the edge."""
    region, grid = kept_view(u)
    away = away_of(region)
    steps.slab_panel_button(u, window, "直线转弧")
    steps.wait_prompt(u, "指定板", away)
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    u.click((x0 + x1) // 2, (y0 + y1) // 2 + 8)
    u.wait_no_text("指定板", size=steps.PROMPT_SIZE)


def draw_opening(u, window):
    """"绘制板洞" with 长宽 600*800: its base point inside B1#, then Escape."""
    region, grid = kept_view(u)
    x, y, w, h = region
    side = (x + w, y, 1600 - x - w, h)
    road_values.type_into_box(u, "长宽", "%d*%d" % OPENING_SIZE, "编号", side)
    away = away_of(region)
    steps.slab_panel_button(u, window, "绘制板洞")
    steps.wait_prompt(u, "指定板洞基点", away)
    u.click(*model_point(grid, "1/A", *OPENING_AT))
    steps.wait_prompt(u, "指定板洞基点", away)
    u.key("Escape")
    u.wait_no_text("指定板洞基点", size=steps.PROMPT_SIZE)


def delete_opening(u, window):
    """"删除板洞": B1# picked away from its opening, then the opening by its left side."""
    region, grid = kept_view(u)
    away = away_of(region)
    steps.slab_panel_button(u, window, "删除板洞")
    steps.wait_prompt(u, "选择板", away)
    u.click(*model_point(grid, "1/A", 600, 600))
    steps.wait_prompt(u, "选择板洞", away)
    u.click(*model_point(grid, "1/A", OPENING_AT[0], OPENING_AT[1] + OPENING_SIZE[1] // 2))
    steps.wait_prompt(u, "选择板洞", away)
    u.key("Escape")
    u.wait_no_text("选择板洞", size=steps.PROMPT_SIZE)


def draw_lowered(u, window, first, second, elevation):
    """"绘制降板" with the panel's 高差: two diagonal corners at axis points, a right click,
    then Escape."""
    region, grid = kept_view(u)
    x, y, w, h = region
    side = (x + w, y, 1600 - x - w, h)
    road_values.type_into_box(u, "高差", elevation, "编号", side)
    away = away_of(region)
    steps.slab_panel_button(u, window, "绘制降板")
    steps.draw_by_corners(u, grid, first, second, away)
