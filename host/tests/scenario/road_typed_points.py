"""The typed points' road: each prompt reads a typed text as its command reads it. Points typed
as "x,y" are points only where the command reads coordinates; none of the prompts this road
answers does (the library's and the host's own, the beam's and the column-wall's), so there a
typed text
ends the command or is read as the number it starts with.

A new project, 1层 made current. "放置轴网" answered with the typed "0,0" ends without a grid;
clicked at the middle of the new project's view, which shows the plan's origin there, it
places the grid with its point 1/A at 0,0 (axes 3000 apart). "测量" answered with "0,0" at
"指定起点" ends at once, and so does "dim" typed at "指定终点" after 1/A was picked; picked
from 1/A to 3/A, its dimension follows the pointer below A (white along the pointer's row
under the span), and Esc ends it. With the family "梁", "绘制梁" and "拾取绘制", the notation
KL1 300x600 typed and then "0,0" typed at "指定梁跨起点": the typed text ends the span as any
answer but a pick does, no span drawn, so the command ends and no beam stands on A; KL1 is then
drawn by clicks on 1/A and 3/A. "放置柱墙" and the form's "绘制" answered with "0,3000" at
"指定起始点" end without a member; the column-wall Q1 is then drawn by its corners picked at 1/B
and 2/C, the letter K typed at "指定下一点" ending the corners: the beam's grey body lies between
1/A and 3/A and the column-wall fills the box 1/B-2/C.

Then the edit commands: "移动" of KL1 (a box round it and its label) with "0,0" typed at
"指定基点" ends with KL1 where it lay; picked from 3/B to 6/B (points clear of the members,
whose corners the view would snap to) it moves KL1 9000 to the right, between 4/A and 6/A,
none left between 1/A and 3/A. "复制" of KL1 from 3/B with "xyz" typed at "指定下一点" ends
without a copy; from 3/B to 3/C it puts a copy 3000 up, between 4/B and 6/B, and a right
click ends the placements. "旋转" of KL1 about 3/B with "abc" typed at
"指定下一点或输入角度" (no number, so no angle above 0) turns nothing and ends: KL1 still lies
between 4/A and 6/A. "圆" answered with "0,0" at "指定圆心" ends; centred on 3/C, "abc" at
"指定半径" (no number: a radius of 0) asks the radius again, and "500x" makes a circle 500 round
3/C (its white rim seen up and right of the centre). "偏移" takes "abc" as the distance 0, asks again showing it ("指定偏移距离：0"), and takes
"300ab" as 300, going on to "选择对象", which Esc ends. "偏移轴线" on axis 4 with "abc" typed
at "指定位置(可输入距离)" (the distance 0) ends with the grid as it was.

"计算模板" over the grid and the report ("查看报表") exported give each member its formwork:

  KL1 and its copy, each alone, both ends free, 6.0 m long, 0.3 m wide, 0.6 m deep (GB 50854:
  the contact faces, its two sides and two ends and its bottom):
  0.6*(0.3+0.3+6.0+6.0)+0.3*6.0 = 7.56 + 1.8 = 9.360 m2 each; had the end been taken at the
  cursor instead of 6000,0 the length would differ.
  Q1 fills 3000 x 3000 in a storey 3000 high, formwork on its four sides only:
  3.0*(3.0+3.0+3.0+3.0) = 36 m2.

Last "偏移轴线" on axis 4 with "1500x" typed, the pointer left of the axis, adds a line 1500 to
its left (the number the text starts with, on the pointer's side): the grid then shows seven
vertical lines.
"""

import time

import road_column_wall
import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAM = "KL1 300x600"
BEAM_FORMULA = "0.6*(0.3+0.3+6.0+6.0)+0.3*6.0"
BEAM_TOTAL = 9.36
WALL = "Q1"
WALL_FORMULA = "3.0*(3.0+3.0+3.0+3.0)"
WALL_TOTAL = 36.0


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid-typed-ends", typed_axis_grid_ends, u, window)
    road.step("axis-grid-at-origin", axis_grid_at_origin, u, window)
    road.step("dimension", dimension, u, window)
    road.step("beam-typed", typed_beam, u, window)
    road.step("beam-seen", steps.expect_beams, u, window, [(BEAM, [("1/A", "3/A")])])
    grid, before = road.step("column-wall-typed", typed_column_wall, u, window)
    after = road_column_wall.filled_in_box(u.shot(keep_as="typed-members"), grid.box("1/B", "2/C"))
    steps.expect(after > before + 1000, "the column-wall's fill between 1/B and 2/C: %d pixels, %d before" %
                 (after, before))
    road.step("beam-moved", move_beam, u, window)
    road.step("beam-copied", copy_beam, u, window)
    road.step("turn-ends", turn_ends, u, window)
    road.step("circle", circle, u, window)
    road.step("offset-distance", offset_distance, u, window)
    road.step("axis-offset-nothing", axis_offset, u, window, "abc", 6)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "6/C", margin=40), "typed_points.xlsx",
                          check_report, FLOOR, read=steps.read_report_rows)
    road.step("axis-offset-typed", axis_offset, u, window, "1500x", 7)
    steps.quit_without_saving(road, window)


def type_answer(u, text):
    u.type(text)
    u.key("Return")


def away_from_members(u, window):
    """A point at the top of the view, clear of every member and line, where the prompts are
    looked for."""
    x, y, w, h = steps.view_region(u, window)
    return (x + w // 2, y + 20)


def expect_ended(u, prompt, away):
    """The command asked `prompt` and ended on the text typed: the prompt is gone and does not
    come back when the pointer moves."""
    u.wait_no_text(prompt, size=steps.PROMPT_SIZE)
    time.sleep(2)
    for dx in (0, 1, 0):
        u.move(away[0] + dx, away[1])
        time.sleep(0.5)
    steps.expect(not u.find_text(prompt, size=steps.PROMPT_SIZE),
                 "the command asked %r again after the typed text, instead of ending" % prompt)


def typed_axis_grid_ends(u, window):
    """"放置轴网" with "0,0" typed at "指定插入点": no point, the command ends, no grid."""
    steps.ribbon_button(u, "放置轴网", tab="工具")
    away = away_from_members(u, window)
    steps.wait_prompt(u, "指定插入点", away)
    type_answer(u, "0,0")
    expect_ended(u, "指定插入点", away)
    region = steps.view_region(u, window)
    grid = steps.find_axis_grid(u, region)
    steps.expect(not grid.columns and not grid.rows, "a grid was placed from a typed text: %r %r" %
                 (grid.columns, grid.rows))


def axis_grid_at_origin(u, window):
    """"放置轴网" clicked at the middle of the new project's view: the view shows the plan's origin
    there, a millimetre a pixel, and a click with nothing to snap to takes the point cut to the
    whole millimetre toward zero, so the grid's point 1/A is 0,0."""
    steps.ribbon_button(u, "放置轴网", tab="工具")
    region = steps.view_region(u, window)
    x, y, w, h = region
    middle = (x + w // 2, y + h // 2)
    # The prompt is looked for at the top of the view: at the middle the origin's mark covers it.
    steps.wait_prompt(u, "指定插入点", away_from_members(u, window))
    u.move(*middle)
    time.sleep(0.5)
    u.click(*middle)
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    steps.zoom_extents(u, region)
    return u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))


def dimension(u, window):
    """"测量" ("开始"): "0,0" at "指定起点" ends it, as "dim" at "指定终点" does after 1/A was
    picked. Picked from 1/A to 3/A, the dimension follows the pointer below A: white along the
    pointer's row under the span, left of the pointer and its prompt. Esc ends it."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    (x0, ya), (x1, _) = grid.point("1/A"), grid.point("3/A")
    # Below A, clear of the axes' ends and the grid's own dimensions, which the pointer would
    # snap to (its label then stands in for the prompt).
    away = (x0 + (x1 - x0) * 3 // 10, ya + 40)
    steps.ribbon_button(u, "测量", tab="开始")
    steps.wait_prompt(u, "指定起点", away)
    type_answer(u, "0,0")
    expect_ended(u, "指定起点", away)
    steps.ribbon_button(u, "测量", tab="开始")
    steps.wait_prompt(u, "指定起点", away)
    steps.click_snapped(u, grid.point("1/A"))
    steps.wait_prompt(u, "指定终点", away)
    type_answer(u, "dim")
    expect_ended(u, "指定终点", away)

    steps.ribbon_button(u, "测量", tab="开始")
    steps.wait_prompt(u, "指定起点", away)
    steps.click_snapped(u, grid.point("1/A"))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point("3/A"))
    steps.wait_prompt(u, "指定点", away)
    u.move(away[0] + 1, away[1])
    u.move(*away)
    columns = [x0 + (x1 - x0) * f // 20 for f in (1, 2, 4)]

    def drawn(screen):
        return all(any(screen.pixel(x, away[1] + dy) == (255, 255, 255) for dy in (-2, -1, 0, 1, 2))
                   for x in columns) or None

    try:
        u.wait_for("the dimension's line below A from 1/A to 3/A", drawn, timeout=10)
    except steps.ScenarioError:
        screen = u.shot(keep_as="dimension-missing")
        raise steps.ScenarioError("no dimension line along the pointer's row: %r" % (
            [[screen.pixel(x, away[1] + dy) for dy in (-2, -1, 0, 1, 2)] for x in columns]))
    u.key("Escape")
    u.wait_no_text("指定点", size=steps.PROMPT_SIZE)


def typed_beam(u, window):
    """"拾取绘制": the notation typed, then "0,0" typed at "指定梁跨起点": the beam's prompts read
    no coordinates, so the typed text ends the span with none drawn and the command ends, no
    beam on A. KL1 is then drawn by clicks on 1/A and 3/A."""
    steps.member_family(u, "梁")
    steps.ribbon_button(u, "绘制梁")
    u.wait_text("拾取绘制", size=11)
    u.click_text("拾取绘制", size=11)
    away = away_from_members(u, window)
    steps.wait_prompt(u, "选择集中标注", away)
    type_answer(u, BEAM)
    steps.wait_prompt(u, "指定梁跨起点", away)
    type_answer(u, "0,0")
    expect_ended(u, "指定梁跨起点", away)
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)
    u.shot(keep_as="beam-typed-start")
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    (x0, ya), (x1, _) = grid.point("1/A"), grid.point("3/A")
    screen = u.shot()
    steps.expect(not any(steps._beam_grey(screen.pixel(int(x0 + (x1 - x0) * f), ya + d))
                         for f in (0.2, 0.8) for d in (-3, 3)),
                 "a beam stands on A after the typed start")
    steps.draw_beams(u, window, [(BEAM, [("1/A", "3/A")])])


def typed_column_wall(u, window):
    """The form's "绘制" in its group 结构柱墙: "0,3000" typed at "指定起始点" is no corner and ends
    the command; "绘制" again, the corners picked at 1/B and 2/C, and K typed at "指定下一点"
    ends them, as any typed text does. Answers the axis grid and the fill in the box 1/B-2/C
    before."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 420, h)
    u.wait_text("结构柱墙", region=side)
    found = u.wait_for("the button 绘制", lambda s: u.find_text("绘制", screen=s, region=side, every=True))
    top = min(b.y for b in found)
    draw = max((b for b in found if b.y - top < 6), key=lambda b: b.x)
    u.click(*draw.centre)
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起始点", away)
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    before = road_column_wall.filled_in_box(u.shot(), grid.box("1/B", "2/C"))
    type_answer(u, "0,3000")
    expect_ended(u, "指定起始点", away)
    steps.expect(road_column_wall.filled_in_box(u.shot(), grid.box("1/B", "2/C")) < before + 500,
                 "a column-wall came of the typed corner")
    u.click(*draw.centre)
    steps.wait_prompt(u, "指定起始点", away)
    steps.click_snapped(u, grid.point("1/B"))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point("2/C"))
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "K")
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    return grid, before


def beam_between(screen, grid, start, end):
    """KL1's grey body along the axis from `start` to `end` (a row of the grid), a fifth and four
    fifths of the way: the points where it is not seen."""
    (x0, y), (x1, _) = grid.point(start), grid.point(end)
    missing = []
    for f in (0.2, 0.8):
        x = int(x0 + (x1 - x0) * f)
        # The body is grey either side of its axis, as wide as the view's zoom makes it.
        if not any(steps._beam_grey(screen.pixel(x, y + d)) for d in (-3, -2, -1, 1, 2, 3)):
            missing.append((x, y, [screen.pixel(x, y + d) for d in (-3, 3)]))
    return missing


def bay_middle(u, window):
    """The middle of the bay 3-4/B-C, clear of every line and member, and the grid."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (bx, by), (cx, cy) = grid.point("3/B"), grid.point("4/C")
    return grid, ((bx + cx) // 2, (by + cy) // 2)


def select_beam(u, window, command, prompt, start, end):
    """`command` ("开始") with nothing selected, KL1 from `start` to `end` taken by a box round it
    and its label (its label stands above it). Answers the grid and the point away from the
    members where the prompts are looked for."""
    grid, away = bay_middle(u, window)
    steps.ribbon_button(u, command, tab="开始")
    (x0, y), (x1, _) = grid.point(start), grid.point(end)
    steps.wait_prompt(u, prompt, away)
    steps.drag_box(u, (x0 - 30, y - 45), (x1 + 30, y + 15))
    u.click(x1 + 30, y + 15, button=3)
    return grid, away


def fitted_grid(u, window):
    """The grid as the view shows it now, once at rest, the pointer at the view's top: a snap
    zoomed in and out again may leave the view elsewhere than before."""
    u.move(*away_from_members(u, window))
    return steps.whole_grid(u, steps.view_region(u, window))


def expect_beam(u, window, start, end):
    grid = fitted_grid(u, window)
    u.wait_for("KL1 drawn from %s to %s" % (start, end),
               lambda s: not beam_between(s, grid, start, end) or None, timeout=30)
    return grid


def move_beam(u, window):
    """"移动" of KL1: "0,0" typed at "指定基点" ends it, KL1 still between 1/A and 3/A; picked
    from 3/B to 6/B it moves KL1 between 4/A and 6/A, none left between 1/A and 3/A."""
    grid, away = select_beam(u, window, "移动", "选择要移动的构件", "1/A", "3/A")
    steps.wait_prompt(u, "指定基点", away)
    type_answer(u, "0,0")
    expect_ended(u, "指定基点", away)
    expect_beam(u, window, "1/A", "3/A")
    grid, away = select_beam(u, window, "移动", "选择要移动的构件", "1/A", "3/A")
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point("3/B"))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point("6/B"))
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    grid = expect_beam(u, window, "4/A", "6/A")
    left = beam_between(u.shot(), grid, "1/A", "3/A")
    steps.expect(len(left) == 2, "KL1 is still drawn between 1/A and 3/A after the move: %r" % left)


def copy_beam(u, window):
    """"复制" of the moved KL1 from 3/B: "xyz" typed at "指定下一点" ends the placements without
    a copy; picked at 3/C it puts a copy 3000 up, between 4/B and 6/B, and a right click ends
    them. KL1 stays between 4/A and 6/A."""
    grid, away = select_beam(u, window, "复制", "选择要复制的构件", "4/A", "6/A")
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point("3/B"))
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "xyz")
    expect_ended(u, "指定下一点", away)
    none = beam_between(u.shot(), fitted_grid(u, window), "4/B", "6/B")
    steps.expect(len(none) == 2, "a copy was placed from a typed text: %r" % none)
    grid, away = select_beam(u, window, "复制", "选择要复制的构件", "4/A", "6/A")
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point("3/B"))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point("3/C"))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    expect_beam(u, window, "4/B", "6/B")
    expect_beam(u, window, "4/A", "6/A")


def turn_ends(u, window):
    """"旋转" of KL1 about 3/B: "abc" typed at "指定下一点或输入角度" is no angle above 0, so
    nothing turns and the command ends; KL1 still lies between 4/A and 6/A."""
    grid, away = select_beam(u, window, "旋转", "选择要旋转的构件", "4/A", "6/A")
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point("3/B"))
    steps.wait_prompt(u, "指定下一点或输入角度", away)
    type_answer(u, "abc")
    expect_ended(u, "指定下一点或输入角度", away)
    expect_beam(u, window, "4/A", "6/A")


def circle(u, window):
    """"圆" ("工具"): "0,0" at "指定圆心" ends it. Centred on 3/C, "abc" at "指定半径" is a radius
    of 0, not above 1, and the radius is asked again; "500x" is 500: the circle's white rim
    crosses C 500 right of 3/C."""
    grid, away = bay_middle(u, window)
    steps.ribbon_button(u, "圆", tab="工具")
    steps.wait_prompt(u, "指定圆心", away)
    type_answer(u, "0,0")
    expect_ended(u, "指定圆心", away)
    steps.ribbon_button(u, "圆", tab="工具")
    steps.wait_prompt(u, "指定圆心", away)
    centre = grid.point("3/C")
    steps.click_snapped(u, centre)
    steps.wait_prompt(u, "指定半径", away)
    type_answer(u, "abc")
    steps.wait_prompt(u, "指定半径", away)
    type_answer(u, "500x")
    u.wait_no_text("指定半径", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    grid = fitted_grid(u, window)
    centre = grid.point("3/C")
    # 500 of the bay's 3000 between axes 3 and 4, up and right of the centre at 45 degrees,
    # clear of the axes and of the grid's dimensions beyond C.
    diagonal = (grid.point("4/C")[0] - centre[0]) * 500 * 707 // (3000 * 1000)
    u.move(*away)

    def drawn(screen):
        return any(screen.pixel(centre[0] + diagonal + dx, centre[1] - diagonal + dy) == (255, 255, 255)
                   for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)) or None

    u.wait_for("the circle's rim 500 from 3/C", drawn, timeout=20)


def offset_distance(u, window):
    """"偏移" ("工具"): "abc" is the distance 0, remembered and asked again ("指定偏移距离：0");
    "300ab" is 300, which goes on to "选择对象"; Esc ends it."""
    grid, away = bay_middle(u, window)
    # "偏移" alone: "偏移轴线" begins with the same two characters.
    steps.ribbon_tab(u, "工具")
    found = u.wait_for("the button 偏移", lambda s: [
        b for b in u.find_text("偏移", screen=s, size=steps.RIBBON_SIZE, region=steps.RIBBON, every=True)
        if steps._alone(s, b)] or None)
    u.click(*found[0].centre)
    steps.wait_prompt(u, "指定偏移距离", away)
    type_answer(u, "abc")
    steps.wait_prompt(u, "指定偏移距离：0", away)
    type_answer(u, "300ab")
    steps.wait_prompt(u, "选择对象", away)
    u.key("Escape")
    u.wait_no_text("选择对象", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")


def axis_offset(u, window, typed, columns):
    """"偏移轴线" ("工具") on axis 4 between A and B, `typed` at "指定位置(可输入距离)" with the
    pointer in the bay left of the axis: the number the text starts with is the distance, to the
    pointer's side, 0 moving nothing. The command ends and the grid shows `columns` vertical
    lines."""
    grid, away = bay_middle(u, window)
    steps.ribbon_button(u, "偏移轴线", tab="工具")
    steps.wait_prompt(u, "选择轴网", away)
    (x4, ya), (_, yb) = grid.point("4/A"), grid.point("4/B")
    u.click(x4, (ya + yb) // 2)
    steps.wait_prompt(u, "指定位置(可输入距离)", away)
    type_answer(u, typed)
    expect_ended(u, "指定位置", away)
    steps.ribbon_tab(u, "开始")
    region = steps.view_region(u, window)
    u.wait_for("%d vertical axis lines" % columns,
               lambda s: len(steps.find_axis_grid(u, region).columns) == columns or None, timeout=20)


def check_report(rows):
    """Two KL1 rows and Q1, each with the formwork of where its points put it."""
    beams = [(formula, value) for label, formula, value in rows if label == "KL1"]
    steps.expect(len(beams) == 2, "the workbook's KL1 rows: %r, not the moved KL1 and its copy (rows %r)" %
                 (beams, rows))
    for formula, value in beams:
        steps.expect(formula == BEAM_FORMULA and abs((value or 0) - BEAM_TOTAL) < 1e-6,
                     "a beam's formwork: %r %r, not %s = %s" % (formula, value, BEAM_FORMULA, BEAM_TOTAL))
    walls = [(formula, value) for label, formula, value in rows if label == WALL]
    steps.expect(walls == [(WALL_FORMULA, WALL_TOTAL)],
                 "the typed column-wall's formwork: %r, not %s = %s" % (walls, WALL_FORMULA, WALL_TOTAL))
