"""The typed points' road: a new project, 1层 made current, and everything placed by points
typed at the prompts that read coordinates: the axis grid at "0,0" (its point 1/A, axes 3000
apart) and the column-wall Q1 from the corner "0,3000" to "3000,6000" with "放置柱墙" and the
form's "绘制". Before the beam, "测量" measures from the typed "0,0" to the typed "6000,0"
("dim" typed between them is refused on the prompt line and the end asked again): with the
pointer below A its dimension line runs there from under 1/A to under 3/A, and Esc ends it.
The beam's prompts read no coordinates: with the family "梁", "绘制梁" and "拾取绘制", the
notation KL1 300x600 typed and then "0,0" typed at "指定梁跨起点", the typed text ends the span
as any answer but a pick does: no span drawn, the command ends and no beam stands on A. KL1 is
then drawn by clicks on 1/A and 3/A. The beam's grey body then lies between 1/A and
3/A and the column-wall fills the box 1/B-2/C, drawn where those points lie; "计算模板" over
them and the report ("查看报表") exported give each its formwork:

  KL1 alone, both ends free, 6.0 m long, 0.3 m wide, 0.6 m deep (GB 50854: the contact faces,
  its two sides and two ends and its bottom): 0.6*(0.3+0.3+6.0+6.0)+0.3*6.0 = 7.56 + 1.8
  = 9.360 m2; had the end been taken at the cursor instead of 6000,0 the length would differ.
  Q1 fills 3000 x 3000 in a storey 3000 high, formwork on its four sides only:
  3.0*(3.0+3.0+3.0+3.0) = 36 m2.

Then the edit commands take typed points too: "移动" of KL1 (a box round it and its label)
with the base point "0,0" typed and the next point "0,1000" moves it 1000 up: its grey body
lies a third of the way from A to B, none is left beside A. "复制" of KL1 likewise, base
"0,0" and next "0,1000", puts a copy a further 1000 up, two thirds of the way from A to B;
"xyz" typed at the copy's next point is refused on the prompt line and the point asked
again. The report then holds two KL1 rows: the moved KL1 lies over y 850..1150, its copy
over 1850..2150 and Q1 from 3000 up, so neither beam touches anything and each has the
formwork of KL1 alone, 9.360 m2 (had a typed point been taken at the cursor, a beam would
lie elsewhere, on A or over Q1, and be seen there).

Before the report, numbers typed at the prompts of the edit and drawing commands are refused
by name on the prompt line and asked again, changing nothing: "旋转" of the moved KL1 (base "0,0") refuses
"30ab" at "指定下一点或输入角度" ("角度 “30ab” 不是数"), and Esc leaves it where it lay;
"圆" (centre "0,0") refuses "abc" at "指定半径" ("半径 “abc” 不是数"); "偏移" refuses "300ab"
("偏移距离 “300ab” 不是数"); "偏移轴线" on axis 4 refuses "abc" at "指定位置(可输入距离)"
("距离 “abc” 不是数").
"""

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
REFUSED_AT_COPY = "“xyz”不是坐标"


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid-typed", typed_axis_grid, u, window)
    road.step("dimension-typed", typed_dimension, u, window)
    road.step("beam-typed", typed_beam, u, window)
    road.step("beam-seen", steps.expect_beams, u, window, [(BEAM, [("1/A", "3/A")])])
    grid, before = road.step("column-wall-typed", typed_column_wall, u, window)
    after = road_column_wall.filled_in_box(u.shot(keep_as="typed-members"), grid.box("1/B", "2/C"))
    steps.expect(after > before + 1000, "the column-wall's fill between 1/B and 2/C: %d pixels, %d before" %
                 (after, before))
    road.step("beam-moved-typed", typed_move, u, window)
    road.step("beam-copied-typed", typed_copy, u, window)
    road.step("turn-refused", refused_turn, u, window)
    road.step("circle-refused", refused_circle, u, window)
    road.step("offset-refused", refused_offset, u, window)
    road.step("axis-offset-refused", refused_axis_offset, u, window)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "3/C", margin=40), "typed_points.xlsx",
                          check_report, FLOOR, read=steps.read_report_rows)
    steps.quit_without_saving(road, window)


def type_answer(u, text):
    u.type(text)
    u.key("Return")


def typed_axis_grid(u, window):
    """"放置轴网" with "0,0" typed at "指定插入点": the grid's point 1/A is the plan's origin."""
    steps.ribbon_button(u, "放置轴网", tab="工具")
    region = steps.view_region(u, window)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定插入点", away)
    type_answer(u, "0,0")
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    steps.zoom_extents(u, region)
    return u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))


def typed_dimension(u, window):
    """"测量" ("开始") from the typed "0,0" to the typed "6000,0", "dim" refused between them;
    the dimension then follows the pointer below A: white along the pointer's row under the
    span from 1/A to 3/A, left of the pointer and its prompt (had the typed ends not been
    taken, the command would have ended at the first). Esc ends it."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    (x0, ya), (x1, _) = grid.point("1/A"), grid.point("3/A")
    # Below A, clear of the axes' ends and the grid's own dimensions, which the pointer would
    # snap to (its label then stands in for the prompt).
    away = (x0 + (x1 - x0) * 3 // 10, ya + 40)
    steps.ribbon_button(u, "测量", tab="开始")
    steps.wait_prompt(u, "指定起点", away)
    type_answer(u, "0,0")
    steps.wait_prompt(u, "指定终点", away)
    type_answer(u, "dim")
    steps.wait_status(u, "“dim”不是坐标", timeout=20)
    steps.wait_prompt(u, "指定终点", away)
    type_answer(u, "6000,0")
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
    region = steps.view_region(u, window)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "选择集中标注", away)
    type_answer(u, BEAM)
    steps.wait_prompt(u, "指定梁跨起点", away)
    type_answer(u, "0,0")
    u.move(away[0] + 40, away[1])
    u.move(*away)
    u.wait_no_text("指定梁跨起点", size=steps.PROMPT_SIZE)
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)
    u.shot(keep_as="beam-typed-start")
    grid = steps.whole_grid(u, region)
    steps.expect(len(beam_along(u.shot(), grid, row_y(grid, 0.0))) == 2,
                 "a beam stands on A after the typed start")
    steps.draw_beams(u, window, [(BEAM, [("1/A", "3/A")])])


def typed_column_wall(u, window):
    """The form's "绘制" in its group 结构柱墙, the two corners typed as "x,y" with Enter and a
    right click. Answers the axis grid and the fill in the box 1/B-2/C before."""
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
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "3000,6000")
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    return grid, before


def row_y(grid, fraction):
    """The pixel row a fraction of the way from A to B (model y = 3000 * fraction)."""
    ya, yb = grid.point("1/A")[1], grid.point("1/B")[1]
    return int(round(ya + (yb - ya) * fraction))


def beam_along(screen, grid, y):
    """KL1's grey body beside the pixel row `y`, a fifth and four fifths of the way from 1 to
    3: the points where it is not seen."""
    x0, x1 = grid.point("1/A")[0], grid.point("3/A")[0]
    missing = []
    for f in (0.2, 0.8):
        x = int(x0 + (x1 - x0) * f)
        if not any(steps._beam_grey(screen.pixel(x, y + d)) for d in (-3, 3)):
            missing.append((x, y, [screen.pixel(x, y + d) for d in (-3, 3)]))
    return missing


def select_beam_and(u, window, command, prompt, fraction):
    """`command` ("开始") with nothing selected, KL1 at `fraction` of the way from A to B taken
    by a box round it and its label (its label stands above it). Answers the grid and the
    point away from the members where the prompts are looked for."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    steps.ribbon_button(u, command, tab="开始")
    x0, x1 = grid.point("1/A")[0], grid.point("3/A")[0]
    y = row_y(grid, fraction)
    # The middle of the bay 3-4/B-C, clear of every line: near a crossing the view shows the
    # snap's name where the prompt stands.
    (bx, by), (cx, cy) = grid.point("3/B"), grid.point("4/C")
    away = ((bx + cx) // 2, (by + cy) // 2)
    steps.wait_prompt(u, prompt, away)
    steps.drag_box(u, (x0 - 30, y - 45), (x1 + 30, y + 15))
    u.click(x1 + 30, y + 15, button=3)
    return grid, away


def typed_move(u, window):
    """"移动" of KL1 from the typed "0,0" to the typed "0,1000": its body a third of the way
    from A to B, none beside A."""
    grid, away = select_beam_and(u, window, "移动", "选择要移动的构件", 0.0)
    steps.wait_prompt(u, "指定基点", away)
    type_answer(u, "0,0")
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "0,1000")
    u.move(*away)
    third = row_y(grid, 1 / 3)
    u.wait_for("KL1 drawn 1000 above A", lambda s: not beam_along(s, grid, third) or None, timeout=30)
    left = beam_along(u.shot(), grid, row_y(grid, 0.0))
    steps.expect(len(left) == 2, "KL1 is still drawn beside A after the move: %r" % left)


def typed_copy(u, window):
    """"复制" of the moved KL1 from the typed "0,0" to the typed "0,1000", "xyz" refused
    between them; a right click ends the placements. The copy's body lies two thirds of the
    way from A to B and KL1 stays a third of the way."""
    grid, away = select_beam_and(u, window, "复制", "选择要复制的构件", 1 / 3)
    steps.wait_prompt(u, "指定基点", away)
    type_answer(u, "0,0")
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "xyz")
    steps.wait_status(u, REFUSED_AT_COPY, timeout=20)
    steps.wait_prompt(u, "指定下一点", away)
    type_answer(u, "0,1000")
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    two_thirds = row_y(grid, 2 / 3)
    u.wait_for("the copy drawn 2000 above A", lambda s: not beam_along(s, grid, two_thirds) or None, timeout=30)
    kept = beam_along(u.shot(), grid, row_y(grid, 1 / 3))
    steps.expect(not kept, "KL1 is not drawn where it was moved to after the copy: %r" % kept)


def refused_turn(u, window):
    """"旋转" of the moved KL1 about the typed "0,0": "30ab" is no angle, named on the prompt
    line and the angle asked again; Esc ends it and KL1 still lies a third of the way from A
    to B (turned by 30 degrees about 1/A it would lie elsewhere). (The copy two thirds of the
    way up is not taken: its box would start on axis B, which a press there picks.)"""
    grid, away = select_beam_and(u, window, "旋转", "选择要旋转的构件", 1 / 3)
    steps.wait_prompt(u, "指定基点", away)
    type_answer(u, "0,0")
    steps.wait_prompt(u, "指定下一点或输入角度", away)
    type_answer(u, "30ab")
    steps.wait_status(u, "角度 “30ab” 不是数", timeout=20)
    steps.wait_prompt(u, "指定下一点或输入角度", away)
    u.key("Escape")
    u.wait_no_text("指定下一点或输入角度", size=steps.PROMPT_SIZE)
    u.move(*away)
    third = row_y(grid, 1 / 3)
    u.wait_for("KL1 still a third of the way from A to B", lambda s: not beam_along(s, grid, third) or None,
               timeout=30)


def bay_middle(u, window):
    """The middle of the bay 3-4/B-C, clear of every line, and the grid."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (bx, by), (cx, cy) = grid.point("3/B"), grid.point("4/C")
    return grid, ((bx + cx) // 2, (by + cy) // 2)


def refused_circle(u, window):
    """"圆" ("工具") centred on the typed "0,0": "abc" at "指定半径" is named and the radius asked
    again; Esc ends it."""
    grid, away = bay_middle(u, window)
    steps.ribbon_button(u, "圆", tab="工具")
    steps.wait_prompt(u, "指定圆心", away)
    type_answer(u, "0,0")
    steps.wait_prompt(u, "指定半径", away)
    type_answer(u, "abc")
    steps.wait_status(u, "半径 “abc” 不是数", timeout=20)
    steps.wait_prompt(u, "指定半径", away)
    u.key("Escape")
    u.wait_no_text("指定半径", size=steps.PROMPT_SIZE)


def refused_offset(u, window):
    """"偏移" ("工具"): "300ab" at "指定偏移距离" is named and the distance asked again; Esc
    there goes on to "选择对象" with the distance kept, and a second Esc ends it."""
    grid, away = bay_middle(u, window)
    # "偏移" alone: "偏移轴线" begins with the same two characters.
    steps.ribbon_tab(u, "工具")
    found = u.wait_for("the button 偏移", lambda s: [
        b for b in u.find_text("偏移", screen=s, size=steps.RIBBON_SIZE, region=steps.RIBBON, every=True)
        if steps._alone(s, b)] or None)
    u.click(*found[0].centre)
    steps.wait_prompt(u, "指定偏移距离", away)
    type_answer(u, "300ab")
    steps.wait_status(u, "偏移距离 “300ab” 不是数", timeout=20)
    steps.wait_prompt(u, "指定偏移距离", away)
    u.key("Escape")
    steps.wait_prompt(u, "选择对象", away)
    u.key("Escape")
    u.wait_no_text("选择对象", size=steps.PROMPT_SIZE)


def refused_axis_offset(u, window):
    """"偏移轴线" ("工具") on axis 4 between A and B: "abc" at "指定位置(可输入距离)" is named and
    the position asked again; Esc ends it."""
    grid, away = bay_middle(u, window)
    steps.ribbon_button(u, "偏移轴线", tab="工具")
    steps.wait_prompt(u, "选择轴网", away)
    (x4, ya), (_, yb) = grid.point("4/A"), grid.point("4/B")
    u.click(x4, (ya + yb) // 2)
    steps.wait_prompt(u, "指定位置(可输入距离)", away)
    type_answer(u, "abc")
    steps.wait_status(u, "距离 “abc” 不是数", timeout=20)
    steps.wait_prompt(u, "指定位置(可输入距离)", away)
    u.key("Escape")
    u.wait_no_text("指定位置", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")


def check_report(rows):
    """Two KL1 rows and Q1, each with the formwork of where its typed points put it."""
    beams = [(formula, value) for label, formula, value in rows if label == "KL1"]
    steps.expect(len(beams) == 2, "the workbook's KL1 rows: %r, not the moved KL1 and its copy (rows %r)" %
                 (beams, rows))
    for formula, value in beams:
        steps.expect(formula == BEAM_FORMULA and abs((value or 0) - BEAM_TOTAL) < 1e-6,
                     "a typed beam's formwork: %r %r, not %s = %s" % (formula, value, BEAM_FORMULA, BEAM_TOTAL))
    walls = [(formula, value) for label, formula, value in rows if label == WALL]
    steps.expect(walls == [(WALL_FORMULA, WALL_TOTAL)],
                 "the typed column-wall's formwork: %r, not %s = %s" % (walls, WALL_FORMULA, WALL_TOTAL))
