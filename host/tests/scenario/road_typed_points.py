"""The typed points' road: a new project, 1层 made current, and everything placed by points
typed at the prompts instead of clicks: the axis grid at "0,0" (its point 1/A, axes 3000
apart), the beam KL1 300x600 from "0,0" to "6000,0" with the family "梁", "绘制梁" and
"拾取绘制", and the column-wall Q1 from the corner "0,3000" to "3000,6000" with "放置柱墙" and
the form's "绘制". Before the beam's end, "abc" typed at "指定梁跨终点" is no point: the prompt
line says so and the same end is asked again. The beam's grey body then lies between 1/A and
3/A and the column-wall fills the box 1/B-2/C, drawn where those points lie; "计算模板" over
them and the report ("查看报表") exported give each its formwork:

  KL1 alone, both ends free, 6.0 m long, 0.3 m wide, 0.6 m deep (GB 50854: the contact faces,
  its two sides and two ends and its bottom): 0.6*(0.3+0.3+6.0+6.0)+0.3*6.0 = 7.56 + 1.8
  = 9.360 m2; had the end been taken at the cursor instead of 6000,0 the length would differ.
  Q1 fills 3000 x 3000 in a storey 3000 high, formwork on its four sides only:
  3.0*(3.0+3.0+3.0+3.0) = 36 m2.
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
REFUSED = "“abc”不是坐标"


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid-typed", typed_axis_grid, u, window)
    road.step("beam-typed", typed_beam, u, window)
    road.step("beam-seen", steps.expect_beams, u, window, [(BEAM, [("1/A", "3/A")])])
    grid, before = road.step("column-wall-typed", typed_column_wall, u, window)
    after = road_column_wall.filled_in_box(u.shot(keep_as="typed-members"), grid.box("1/B", "2/C"))
    steps.expect(after > before + 1000, "the column-wall's fill between 1/B and 2/C: %d pixels, %d before" %
                 (after, before))
    steps.formwork_report(road, window, lambda g: g.box("1/A", "3/C", margin=40), "typed_points.xlsx",
                          check_report, FLOOR)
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


def typed_beam(u, window):
    """"拾取绘制": the notation typed, then the span's ends typed as "x,y" with Enter, "abc"
    refused between them; a right click ends the beam and Esc the command."""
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
    steps.wait_prompt(u, "指定梁跨终点", away)
    type_answer(u, "abc")
    steps.wait_status(u, REFUSED, timeout=20)
    steps.wait_prompt(u, "指定梁跨终点", away)
    type_answer(u, "6000,0")
    steps.wait_prompt(u, "指定梁跨起点", away)
    u.click(*away, button=3)
    steps.wait_prompt(u, "选择集中标注", away)
    u.key("Escape")
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)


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


def check_report(rows):
    """KL1 and Q1, each with the formwork of where its typed points put it."""
    steps.expect_report_row(rows, "KL1", BEAM_FORMULA, BEAM_TOTAL, "the typed beam's formwork", total=False)
    steps.expect_report_row(rows, WALL, WALL_FORMULA, WALL_TOTAL, "the typed column-wall's formwork",
                            total=False)
