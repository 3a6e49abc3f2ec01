"""The irregular pile cap's road: a new project, 1层 made current, an axis grid, the family
"基础" and its "异形承台" (folded into the panel button "基础构件" on a narrow screen), whose
first prompt takes a space (the outline clicked point by point) and whose point prompt takes
the axis points 1/A, 2/A, 2/B and 1/B and then a right click. The cap YX_1 is drawn in plan
over the box of its corners, hatched in the beam module's pile-cap fill (its number, in the
drawing's font, shows in the screenshot only). "计算模板" over the cap, and the report
("查看报表") exported: YX_1 is listed with its four sides, 0.5*(3.0+3.0+3.0+3.0) = 6.0 m².
After the report, "三桩承台" opens the side panel "承台放置", whose "放置" places the three-pile
cap SZCT1 of the panel's first values with its bottom edge's middle on 3/A, and Esc ends the
command; the cap is hatched between 2 and 3.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
CAP = "YX_1"
# Its four sides, 3.0 m long and 0.5 m high (the cap's default height); a cap stands on the
# ground and has no bottom formwork.
FORMULA = "0.5*(3.0+3.0+3.0+3.0)"
TOTAL = 6.0


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid, before = road.step("pile-cap", place_irregular_cap, u, window, ["1/A", "2/A", "2/B", "1/B"])
    after = filled_in_box(u.shot(keep_as="pile_cap"), grid.box("1/A", "2/B"))
    steps.expect(after > before + 150, "the cap's hatch between 1/A and 2/B: %d pixels, %d before" % (after, before))
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "pile_cap.xlsx",
                          lambda rows: steps.expect_report_row(rows, CAP, FORMULA, TOTAL, "the cap's formwork"),
                          FLOOR)
    grid = road.step("three-pile-cap", place_three_pile_cap, u, window, "3/A")
    # Nothing else is coloured between 2 and 3: the cap's left half brings its two pile circles
    # and a sparse hatch (about 50 of the sampled pixels).
    after = filled_in_box(u.shot(keep_as="three_pile_cap"), grid.box("2/A", "3/B"))
    steps.expect(after > 20, "the three-pile cap's hatch between 2/A and 3/B: %d pixels" % after)
    steps.quit_without_saving(road, window)


def place_irregular_cap(u, window, corners):
    """"异形承台": a space for the clicked outline, a click on each corner, a right click."""
    steps.member_family(u, "基础")
    region = steps.view_region(u, window)
    # On a narrow screen the panel folds into its button: opened first, then its item.
    if not u.find_text("异形承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("异形承台", size=steps.RIBBON_SIZE)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "选择承台边线或", away)
    # The command shows the plan anew: the grid is taken once the view has settled.
    grid = steps.whole_grid(u, region)
    before = filled_in_box(u.shot(), grid.box(corners[0], corners[2]))
    u.key("space")
    steps.wait_prompt(u, "拾取承台边点", away)
    for corner in corners:
        steps.click_snapped(u, grid.point(corner))
    # A right click, as any answer but a point, closes the outline.
    u.click(*away, button=3)
    u.wait_no_text("拾取承台边点", size=steps.PROMPT_SIZE)
    return grid, before


def place_three_pile_cap(u, window, at):
    """"三桩承台" and its panel's "放置": one click on the axis point, then Esc."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    if not u.find_text("三桩承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("三桩承台", size=steps.RIBBON_SIZE)
    title = u.wait_text("承台放置")
    # The panel's title holds the word too: the button stands at the bottom of the page.
    button = u.wait_for("the panel's 放置", lambda s: next(
        (b for b in u.find_text("放置", screen=s, every=True) if b.y > title.y + 60), None))
    # The panel narrows the view and the plan moves: the grid is taken anew, left of the panel.
    left = (x, y, min(w, title.x - 10 - x), h)
    grid = u.wait_for("the axis grid beside the panel", lambda s: (lambda g: g if len(g.columns) >= 3 and len(
        g.rows) >= 3 else None)(steps.find_axis_grid(u, left)))
    u.click(*button.centre)
    w = left[2]
    away = (x + w // 2, y + 20)
    steps.wait_first_prompt(u, "指定插入点", away, (x + w // 3, y + h // 3))
    steps.click_snapped(u, grid.point(at))
    steps.wait_prompt(u, "指定插入点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
    return grid


def filled_in_box(screen, box):
    """Every other pixel of every other row inside the box, a few pixels clear of its axis
    lines, that is coloured (neither the view's black nor white nor grey): the cap's hatch."""
    (x0, y0), (x1, y1) = box
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    count = 0
    for y in range(top + 4, bottom - 3, 2):
        for x in range(left + 4, right - 3, 2):
            r, g, b = screen.pixel(x, y)
            count += max(r, g, b) - min(r, g, b) > 40
    return count
