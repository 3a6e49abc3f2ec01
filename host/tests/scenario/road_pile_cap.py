"""The irregular pile cap's road: a new project, 1层 made current, an axis grid, the family
"基础" and its "异形承台" (folded into the panel button "基础构件" on a narrow screen), whose
first prompt takes a space (the outline clicked point by point) and whose point prompt takes
the axis points 1/A, 2/A, 2/B and 1/B and then a right click. The cap YX_1 is drawn in plan
over the box of its corners, hatched in the beam module's pile-cap fill (its number, in the
drawing's font, shows in the screenshot only). "计算模板" over the cap, and the report
("查看报表") exported: YX_1 is listed with its four sides, 0.5*(3.0+3.0+3.0+3.0) = 6.0 m².
After the report, "三桩承台" opens the side panel "承台放置"; its schematic's thickness 500,
clicked and typed over with abc, is refused in the message box "高度" naming the range
1～2147483647 (a word is 0, a cap of no thickness), and the schematic shows 500 again; typed
over with 500abc, it is read for the number at its front, 500, without a box. The panel's "放置"
places the three-pile cap SZCT1 of the panel's first values with its bottom edge's middle on
3/A, and an angle typed at "指定插入点", 45 and Return, ends the command there (the prompt reads
no angle and no coordinates: any typed text ends the placement), no second cap placed; the cap
is hatched between 2 and 3. The panel's "历史承台" opens its list of one row,
SZCT1, above the button; a click on the row places that cap again, on 2/B. The panel is
closed by its title's cross, the view takes its width back, and "计算模板" over 2/A-4/B gives
the report's row of SZCT1: its six sides, 0.5 m high, 4.371 m², beside YX_1's 6.0.
"""

import time

import steps

PROJECT = "新工程"
FLOOR = "1层"
CAP = "YX_1"
# Its four sides, 3.0 m long and 0.5 m high (the cap's default height); a cap stands on the
# ground and has no bottom formwork.
FORMULA = "0.5*(3.0+3.0+3.0+3.0)"
TOTAL = 6.0
# SZCT1 of the panel's first record, (2*300+2*300+1750)x(500+1500+500)x500: its bottom edge
# 1750 + 2*300, the two corner cuts rising to the widest point 2950 across, the two long edges
# and the edge at the apex, 0.5 m high.
THREE_PILE_CAP = "SZCT1"
THREE_PILE_FORMULA = "0.5*(0.552+0.552+0.574+2.35+2.357+2.357)"
THREE_PILE_TOTAL = 4.371
# The schematic's numbers, as the panel scales them.
SCHEMATIC_SIZES = (13, 14, 15)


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
    # and a sparse hatch (about 50 of the sampled pixels at the width of the whole view, some 20
    # once the whole floor is shown beside the panel; none without the cap).
    after = filled_in_box(u.shot(keep_as="three_pile_cap"), grid.box("2/A", "3/B"))
    steps.expect(after > 10, "the three-pile cap's hatch between 2/A and 3/B: %d pixels" % after)
    road.step("history-pick", place_from_history, u, grid, "2/B")
    after = filled_in_box(u.shot(keep_as="history_cap"), grid.box("1/B", "2/C"))
    steps.expect(after > 10, "the cap placed again from the history between 1/B and 2/C: %d pixels" % after)
    road.step("panel-closed", close_side_panel, u, window, "承台放置")
    road.step("three-pile-formwork", steps.compute_formwork, u, window,
              lambda g: up_from_lower_left(g.box("2/A", "4/B", margin=40)))
    report = road.step("three-pile-report", steps.open_report, u)
    road.step("three-pile-report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", "three_pile_cap.xlsx")
    road.step("three-pile-export", steps.export_report, u, report, workbook)
    rows = steps.read_report_workbook(workbook)
    formula, value = rows.get(THREE_PILE_CAP, (None, None))
    steps.expect(formula == THREE_PILE_FORMULA, "the workbook's row of %s: %r, not %r" % (
        THREE_PILE_CAP, rows.get(THREE_PILE_CAP), THREE_PILE_FORMULA))
    steps.expect(abs((value or 0) - THREE_PILE_TOTAL) < 1e-6, "the three-pile cap's formwork: %r" % (value,))
    steps.expect(rows.get(CAP) == (FORMULA, TOTAL), "the irregular cap's row afterwards: %r" % (rows.get(CAP),))
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - TOTAL - THREE_PILE_TOTAL) < 1e-6,
                 "the workbook's total with both caps: %r" % (rows.get("总计"),))
    road.step("three-pile-report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window)


def up_from_lower_left(box):
    """The box dragged from its lower left corner up to its upper right: still a window (it is
    dragged to the right), and begun clear of the cap placed again on 2/B, which lies under the
    box's upper left corner and would be picked by a press there instead of a box begun."""
    (x0, y0), (x1, y1) = box
    return (x0, y1), (x1, y0)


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
    # The command keeps the view, which may show part of the floor: the whole floor is shown
    # (the prompt stays) and the grid taken once the view has settled.
    steps.zoom_extents(u, region)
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
    refuse_height(u, title)
    u.click(*button.centre)
    w = left[2]
    away = (x + w // 2, y + 20)
    steps.wait_first_prompt(u, "指定插入点", away, (x + w // 3, y + h // 3))
    # The command keeps the view the panel narrowed, which may hide axis 1: the whole floor
    # is shown beside the panel (the prompt stays) and the grid taken again.
    steps.zoom_extents(u, left)
    grid = steps.whole_grid(u, left)
    steps.click_snapped(u, grid.point(at))
    steps.wait_prompt(u, "指定插入点", away)
    # A typed text, an angle too, ends the placement there and then.
    u.move(*away)
    u.type("45")
    u.key("Return")
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
    return grid


def refuse_height(u, title):
    """The schematic's thickness 500, beside the section at its foot, clicked and typed over
    with abc, the edit ended by a click on the schematic above it: the message box "高度"
    refuses it, naming the range, and the schematic shows 500 again; then typed over with
    500abc, which is 500 without a box, the cap then placed 0.5 m high."""
    # Here, not at the top: the values' road takes its steps from the others.
    import road_values
    panel = (title.x - 10, title.y + 20, 1600 - title.x + 10, 1000 - title.y - 20)
    heights = u.wait_for("the schematic's 500", lambda s: u.find_text(
        "500", screen=s, region=panel, size=SCHEMATIC_SIZES, every=True))
    # The row's distances are 500 too: the thickness lies lowest, beside the section.
    height = max(heights, key=lambda b: b.y)
    u.click(*height.centre)
    time.sleep(0.5)
    u.type("abc")
    u.click(height.centre[0], height.centre[1] - 60)
    road_values.expect_refusal(u, "高度", "高度", "1～2147483647 之间")
    shown = (height.x - 20, height.y - 10, height.width + 40, height.height + 20)
    u.wait_text("500", region=shown, size=SCHEMATIC_SIZES)
    u.click(*height.centre)
    time.sleep(0.5)
    u.type("500abc")
    u.click(height.centre[0], height.centre[1] - 60)
    time.sleep(1)
    steps.expect(not u.windows("高度"), "no box refuses 500abc")
    u.wait_text("500", region=shown, size=SCHEMATIC_SIZES)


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



def close_side_panel(u, window, title_text):
    """The side panel's title cross: the first dark pixels of the title's row, seen from the
    window's right edge; the panel goes and the view takes its width back."""
    title = u.wait_text(title_text)
    x, y, w, h = u.geometry(window)
    screen = u.shot()
    row = title.centre[1]
    right = min(x + w, screen.width) - 4

    def dark(c):
        return any(sum(screen.pixel(c, r)) < 300 for r in (row - 1, row, row + 1))
    cross = next((c for c in range(right, title.x, -1) if dark(c)), None)
    steps.expect(cross is not None, "no cross on the panel's title row")
    # After the history list (a pop-up window of its own) was used, the first press on the
    # main window is sometimes not taken as a press on the cross; a second one is.
    for attempt in range(3):
        u.click(cross - 1, row)
        try:
            u.wait_no_text(title_text, timeout=5)
            print("scenario: the panel closed at click %d" % (attempt + 1), flush=True)
            return
        except steps.ScenarioError:
            u.shot(keep_as="panel_not_closed_%d" % (attempt + 1))
    raise steps.ScenarioError("the panel %s did not close by its cross at (%d, %d)" % (title_text, cross - 1, row))


def place_from_history(u, grid, at):
    """The panel's "历史承台": its list opens upwards from the button with one row, SZCT1; a
    click on the row starts the placement of that cap, placed again on the axis point."""
    button = u.wait_text("历史承台")
    top = button.y
    u.click(*button.centre)
    time.sleep(1)
    u.shot(keep_as="history_list")
    u.click(button.centre[0], top - 12)
    away = (grid.columns[0] + 40, grid.rows[-1] - 40)
    steps.wait_prompt(u, "指定插入点", away)
    steps.click_snapped(u, grid.point(at))
    steps.wait_prompt(u, "指定插入点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
