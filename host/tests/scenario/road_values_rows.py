"""The typed values' road of the members' own rows: a column's levels in the property pane and a
beam span's section typed in place in the view refuse aloud what they cannot take, naming the
field, the text and the range, and keep their old value.

A new project, 1层 made current and an axis grid; the property pane raised. A column-wall of
kind 柱 drawn from 3/A to 4/B (3000 x 3000 in a storey 3000 high) is picked: its row 顶标高(m)
reads metres as the column-wall does, without a word: "-0.7m" shows -0.7(2.3), "abc" (no
number, 0 m) puts it back on its floor, 随层(3), and -0.5 shows -0.5(2.5). Then KL1 300x600 drawn along C from 2 to 3: the span's
section text at its middle, double clicked, is typed over with 99999x600, which the prompt line
refuses ("截面 99999 不在 0～65535 之间": past the 16 bits the section holds), the span staying
300x600; 500x900 typed the same way is taken. Then "拾取绘制" of the pane 绘制梁 again: the
notation "KL1 300x70000" typed at "选择集中标注" is refused on the prompt line ("截面 70000 不在
0～65535 之间"; cut to 16 bits it would be a beam 4464 deep) and the prompt asks again; Esc, and no
beam is drawn from it. KL1 picked near its end: its row 顶标高(m) reads the elevation text as the
beam reads it, without a word: "3.5ab" is 3.5 m, the row showing 3.500(9.500) (1层's top at 6.0),
and "abc", which holds no number, puts the beam back on its floor's top, 随层(6.0).
After the report, a strip footing drawn along A from 1/A to 2/A is picked: its row 底保护层 takes
40, then 300 as 250 and 5 as the project's cover (按设置[…]), the whole number at the front held
to 10～250 as the footing reads it, without a word. Last an irregular cap (异形承台) on 5/A, 6/A and
6/B, picked inside: its row 高度 refuses 0 on the prompt line ("高度 0 不在 1～2147483647 之间":
a cap of no thickness) and shows 500 again; 600.9abc is read for the number at its front, cut,
600, without a word. A circle ("圆") centred on 5/C with the radius 500 typed is picked on its
rim: its row 半径, the value as a number applied above 1, rejects 0.5 without a word and shows
500 again; "480ab" is 480 and the row shows 480.
A single-line text T1 ("单行文字") placed in the bay 1/B-2/C is picked on its letters: its row
宽度缩放 refuses 11 without a word and shows 1 again.
The axis grid's spacing text between 5 and 6 above C, typed over in place with "99ab" (below
100: ignored), leaves axis 6 where it was; typed over with "3600ab" (the number it starts with,
3600), it moves axis 6 600 to the right.
The strip footing's row 顶标高(m) then reads its texts as the footing's top texts are read,
without a word: -0.05123 is -0.051, the fourth decimal not read, and "x1", whose number at the
front is none, 0, puts it back on its floor's top, 随层. With
its row 标高标注 set to 是 the footing writes its start's and end's levels in the view: typed
over in place (the view zoomed in at 1/A), each is read as the footing reads its texts, without
a word: the start's "x1", with no number at its front, puts the top back to the floor's, 随层;
the end's "3.5ab" is 3.5 m, shown 3.500, and its -0.05123 is -0.051, the fourth decimal not
read. Last
an isolated footing placed by 对角矩形 on 1/B and 2/C and picked inside: its row 顶标高(m)
refuses "abc" ("顶标高(m) “abc” 不是标高": a text with no number would leave the footing no top)
and shows 随层 again; "3.5ab" is 3.5 m, shown 3.500(…), without a word; 3000 (a whole number of
10 or more is millimetres) is taken as 3 m, the row showing 3.0. The
panel's "编辑" then shows the section picture of its rectangular record (1400x1400x300), popped
up where the panel's sizes put it on the screen (the form's client width across, its page box's
client height and height down: left of the side pane, over the view), not under the page: its
length 1400, double clicked and typed over, takes 30 as 50, "abc" as 50 and 1600.4 as 1600,
the size of the whole number at the front raised to 50, without a word on the prompt line. The
承台基础 panel's 笼式 picture (1400x1400x1400) likewise takes "800ab" for its length as 800 and
-800 as 800, nothing said.
Last a stepped footing (the panel's 阶形 page, 1400x1400x300+300) placed on 4/B and 5/C and
picked writes its upper tier's steps under its edge ("?" while the tier is centred): the near
step along its length, typed over in place (the view zoomed in at 4/B), reads the whole number
after its equals signs, without a word: "=300ab" puts the tier 300 in from both ends, 600.4 makes
the near step 600, and "abc", no digit, makes it 0 (once each was refused on the prompt line).

"计算模板" over both and the report exported (GB 50854 counts a column's sides over its height
and a beam's sides, ends and bottom; in the formwork edition the column-wall's top and bottom
take none):
  柱  2.5*(3.0+3.0+3.0+3.0) = 30.0 m² (the top 0.5 below the floor's)
  KL1 0.9*(0.5+0.5+3.0+3.0)+0.5*3.0 = 7.8 m² (the span at 500x900, not 300x600:
      0.6*(0.3+0.3+3.0+3.0)+0.3*3.0 = 4.86)
"""

import time

import road_beam_formwork
import road_beam_joints
import road_column_wall
import road_pile_cap
import road_strip_footing
import steps
from road_raft_formwork import PROPERTY_PANE, type_in_row

PROJECT = "新工程"
FLOOR = "1层"
BEAM = "KL1 300x600"
COLUMN_TOTAL = 30.0
BEAM_TOTAL = 7.8


def column_top_row(u, window, grid):
    """The column-wall picked inside it, off its centre (its name stands there); its row
    顶标高(m) typed over in the property pane."""
    (ax, ay), (bx, by) = grid.point("3/A"), grid.point("4/B")
    inside = ((ax + bx) // 2 + 30, (ay + by) // 2 + 30)
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "-0.7m", "-0.7(2.3)", "column-top-0.7m")
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "abc", "随层(3)", "column-top-abc")
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "-0.5", "-0.5(2.5)", "column-top-0.5")


def type_in_place(u, window, at, text, keep_as):
    """The text drawn at `at` double clicked, which opens it for typing in the view; typed over
    and ended by a click on the view's empty top, as a user leaves the text."""
    x, y, w, h = steps.view_region(u, window)
    u.click(*at, double=True)
    time.sleep(1)
    u.key("ctrl+a")
    u.type(text)
    u.shot(keep_as=keep_as)
    u.click(x + w // 2, y + 20)
    time.sleep(1)


def span_section_text(u, window):
    """KL1 along C from 2 to 3; its span's section text, drawn at the span's middle, typed over
    in place: 99999x600 refused on the prompt line, 500x900 taken."""
    grid = steps.draw_beams(u, window, [(BEAM, [("2/C", "3/C")])])
    (ax, ay), (bx, by) = grid.point("2/C"), grid.point("3/C")
    middle = ((ax + bx) // 2, (ay + by) // 2)
    type_in_place(u, window, middle, "99999x600", "span-section-99999")
    steps.wait_status(u, "截面 99999 不在 0～65535 之间")
    type_in_place(u, window, middle, "500x900", "span-section-500x900")
    return grid


def beam_top_row(u, window, grid):
    """KL1 along C from 2 to 3 picked on its axis a fifth of its span from 3/C, clear of its
    texts; its row 顶标高(m) typed over in the property pane: "3.5ab" is 3.5 m, "abc" puts the
    beam back on the floor's top, nothing said."""
    (ax, ay), (bx, by) = grid.point("2/C"), grid.point("3/C")
    for typed, shown in (("3.5ab", "3.500(9.500)"), ("abc", "随层(6.0)")):
        u.click(bx + (ax - bx) // 5, by + (ay - by) // 5)
        type_in_row(u, window, "顶标高(m)", typed, shown, "beam-top-" + typed)
        screen = u.shot()
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not u.find_text("不是标高", screen=screen, region=status), "the prompt line refuses %r" % typed)


def strip_footing_cover_row(u, window):
    """The strip footing along A from 1/A to 2/A, picked on its drawn edge; its row 底保护层 typed
    over in the property pane: 40 taken, then 300 held at 250 and 5 the project's cover, the
    prompt line saying nothing of either."""
    grid = road_strip_footing.draw_strip_footing(u, window, "1/A", "2/A")
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/A")
    on_edge = ((ax + bx) // 2, (ay + by) // 2)
    u.click(*on_edge)
    type_in_row(u, window, "底保护层", "40", "40", "strip-cover-40")
    for typed, shown in (("300", "250"), ("5", "按设置")):
        u.click(*on_edge)
        type_in_row(u, window, "底保护层", typed, shown, "strip-cover-" + typed)
        screen = u.shot()
        steps.expect(not u.find_text("底保护层", screen=screen, region=(0, screen.height - 40, screen.width, 40)),
                     "the prompt line names no cover after " + typed)


def cap_height_row(u, window):
    """The irregular cap on 5/A, 6/A and 6/B, picked inside; its row 高度 typed over with 0,
    which the prompt line refuses, the cap keeping its 500; then with 600.9abc, taken as 600."""
    grid, _ = road_pile_cap.place_irregular_cap(u, window, ["5/A", "6/A", "6/B"])
    corners = [grid.point(c) for c in ("5/A", "6/A", "6/B")]
    inside = (sum(p[0] for p in corners) // 3, sum(p[1] for p in corners) // 3)
    u.click(*inside)
    type_in_row(u, window, "高度", "0", "500", "cap-height-0")
    steps.wait_status(u, "高度 0 不在 1～2147483647 之间")
    u.click(*inside)
    type_in_row(u, window, "高度", "600.9abc", "600", "cap-height-600.9abc")


def circle_radius_row(u, window):
    """"圆" ("工具") centred on the snapped 5/C with 500 typed at "指定半径"; the circle picked on
    its rim, its row 半径 typed over with 0.5 (a radius not above 1 mm), which the row rejects,
    the circle keeping its 500; then with "480ab", the number 480 it starts with."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    steps.ribbon_button(u, "圆", tab="工具")
    steps.wait_prompt(u, "指定圆心", away)
    centre = grid.point("5/C")
    steps.click_snapped(u, centre)
    steps.wait_prompt(u, "指定半径", away)
    u.type("500")
    u.key("Return")
    u.move(*away)
    u.wait_no_text("指定半径", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    # 500 of the bay's 3000 between axes 5 and 6, right of the centre.
    radius = (grid.point("6/C")[0] - centre[0]) * 500 // 3000
    u.click(centre[0] + radius, centre[1])
    type_in_row(u, window, "半径", "0.5", "500", "circle-radius-0.5")
    u.click(centre[0] + radius, centre[1])
    type_in_row(u, window, "半径", "480ab", "480", "circle-radius-480ab")


def text_width_row(u, window):
    """"单行文字" ("工具"): T1 typed at "指定插入点", then placed by a click in the middle of the
    empty bay 1/B-2/C and Esc; the text picked on its letters, its row 宽度缩放 typed over with
    11, which is refused without a word (a width factor is below 11), the text keeping its 1."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    (bx, by), (cx, cy) = grid.point("1/B"), grid.point("2/C")
    at = ((bx + cx) // 2, (by + cy) // 2)
    steps.ribbon_button(u, "单行文字", tab="工具")
    steps.wait_prompt(u, "指定插入点", away)
    u.type("T1")
    u.key("Return")
    steps.wait_prompt(u, "指定插入点", away)
    u.click(*at)
    steps.wait_prompt(u, "指定插入点", away)
    u.key("Escape")
    u.wait_no_text("指定插入点", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    # The text, 200 mm high, stands up and right of its insertion point.
    rise = (cx - bx) * 100 // 3000
    u.click(at[0] + rise, at[1] - rise)
    type_in_row(u, window, "宽度缩放", "11", "1", "text-width-11")
    road_beam_formwork.expect_status_without(u, ("宽度缩放",), "of a refused width factor")


def grid_spacing_text(u, window):
    """The axis grid's spacing between axes 5 and 6, its dimension text above C double clicked
    and typed over: "99ab" (below 100) is ignored, the axes staying where they were; "3600ab" is
    3600, and axis 6 moves 600 to the right (a fifth of the bay)."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (x5, yc), (x6, _) = grid.point("5/C"), grid.point("6/C")
    # The dimension's text stands some 1650 mm above the outermost axis.
    above = yc - (x6 - x5) * 1650 // 3000
    type_in_place(u, window, ((x5 + x6) // 2, above), "99ab", "grid-spacing-99ab")
    after = steps.whole_grid(u, steps.view_region(u, window))
    steps.expect(after.point("6/C")[0] == x6, "axis 6 moved after a spacing below 100: %r, not %r" %
                 (after.point("6/C")[0], x6))
    type_in_place(u, window, ((x5 + x6) // 2, above), "3600ab", "grid-spacing-3600ab")
    wanted = x6 + (x6 - x5) // 5
    moved = u.wait_for("axis 6 moved 600 to the right", lambda s: (
        lambda g: g if len(g.columns) >= 6 and abs(g.point("6/C")[0] - wanted) <= 2 else None)(
            steps.find_axis_grid(u, steps.view_region(u, window))), timeout=20)
    steps.expect(moved.point("5/C")[0] == x5, "axis 5 moved with axis 6: %r, not %r" % (moved.point("5/C")[0], x5))
def strip_footing_top_row(u, window):
    """The strip footing along A picked again on its drawn edge, the grid seen where the view
    now shows it; its row 顶标高(m) typed over."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/A")
    on_edge = ((ax + bx) // 2, (ay + by) // 2)
    u.click(*on_edge)
    for typed, shown in (("-0.05123", "-0.051"), ("x1", "随层")):
        u.click(*on_edge)
        type_in_row(u, window, "顶标高(m)", typed, shown, "strip-top-" + typed)
        screen = u.shot()
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not any(u.find_text(word, screen=screen, region=status) for word in ("不是标高", "已取")),
                     "the prompt line speaks of %r" % typed)


# Where the strip footing's level texts stand from its start at the axis point 1/A, in
# millimetres of the plan (to the right and down the screen): the start's and the end's. The
# texts are 150 mm high: the view is zoomed in at 1/A by three notches of the wheel, each
# making the plan half as large again.
START_LEVEL = (118, 428)
END_LEVEL = (3112, 428)
ZOOM_NOTCHES = 3
NOTCH = 1.5


def strip_footing_level_texts(u, window):
    """The strip footing along A picked, its row 标高标注 set to 是 through the row's list, and
    its level texts typed over in place."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/A")
    u.click((ax + bx) // 2, (ay + by) // 2)
    row = u.wait_text("标高标注", region=PROPERTY_PANE)
    u.click(PROPERTY_PANE[0] + PROPERTY_PANE[2] - 12, row.centre[1])
    time.sleep(1)
    u.click_text("是", region=(PROPERTY_PANE[0] + 150, row.y + 5, 220, 80))
    time.sleep(1)
    u.key("Escape")
    u.move(ax, ay)
    for _ in range(ZOOM_NOTCHES):
        u.wheel(1)
        time.sleep(0.5)
    time.sleep(1)
    scale = (bx - ax) * NOTCH ** ZOOM_NOTCHES / 3000.0
    start = (int(ax + START_LEVEL[0] * scale), int(ay + START_LEVEL[1] * scale))
    end = (int(ax + END_LEVEL[0] * scale), int(ay + END_LEVEL[1] * scale))
    # The level texts are drawn in the plan's stroke font, which the finder does not read: the
    # shots keep what they show (随层(6.0) at the start, then 3.500 and -0.051 at the end).
    for at, typed in ((start, "x1"), (end, "3.5ab"), (end, "-0.05123")):
        type_in_place(u, window, at, typed, "strip-level-" + typed)
        screen = u.shot()
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not u.find_text("不是标高", screen=screen, region=status), "the prompt line refuses %r" % typed)


def footing_top_row(u, window):
    """An isolated footing on 1/B and 2/C, picked inside off its centre (its name stands there);
    its row 顶标高(m) typed over: "abc" refused, "3.5ab" taken as 3.5 m, 3000 as 3 m."""
    grid = steps.place_by_corners(u, window, "独立基础", "1/B", "2/C")
    (ax, ay), (bx, by) = grid.point("1/B"), grid.point("2/C")
    inside = ((ax + bx) // 2 + 30, (ay + by) // 2 + 30)
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "abc", "随层", "footing-top-abc")
    steps.wait_status(u, "顶标高(m) “abc” 不是标高")
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "3.5ab", "3.500(", "footing-top-3.5ab")
    u.click(*inside)
    type_in_row(u, window, "顶标高(m)", "3000", "3.0(", "footing-top-3000")


# The picture's length text from the panel's "编辑" button: the pile cap panel's picture fills
# the panel's width below its box, and draws its texts in Arial, which the screen reader does
# not read. A click on the picture's top left, clear of its texts, ends an edit.
PICTURE_LENGTH = (-143, 292)
PICTURE_CLEAR = (-278, 43)
# The footing panel's picture (the pop-up titled "-") stands where the panel's sizes put it on
# the screen: across, the form's client width, down its page box's client height and height;
# as wide as the form. Its length text and its clear top left from its own top left corner.
FOOTING_PICTURE_LENGTH = (158, 271)
FOOTING_PICTURE_CLEAR = (23, 22)


def picture_length(u, window, typings, keep_as, from_picture=None):
    """The open panel's "编辑" picture: its length typed over with each text in turn, what each
    says waited for on the prompt line. `from_picture` (the length's and the clear place's
    offsets) places them from the pop-up's corner instead of from the button."""
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, 300)
    edit = u.wait_text("编辑", region=side)
    u.click(*edit.centre)
    time.sleep(1.5)
    length = (edit.centre[0] + PICTURE_LENGTH[0], edit.centre[1] + PICTURE_LENGTH[1])
    clear = (edit.centre[0] + PICTURE_CLEAR[0], edit.centre[1] + PICTURE_CLEAR[1])
    if from_picture:
        px, py, pw, ph = u.wait_placed(u.wait_window("-"))
        u.shot(keep_as=keep_as + "shown")
        # Left of the side pane, about the pane's width from the screen's left edge, and as
        # wide as the panel: not under the panel's page.
        steps.expect(px + pw <= x + w + 40 and abs(px - side[2]) < 40 and abs(pw - side[2]) < 40 and ph == 300,
                     "the footing picture at %r, the side pane %r" % ((px, py, pw, ph), side))
        length = (px + from_picture[0][0], py + from_picture[0][1])
        clear = (px + from_picture[1][0], py + from_picture[1][1])
    for typed, said in typings:
        u.click(*length, double=True)
        time.sleep(0.7)
        u.type(typed)
        u.shot(keep_as=keep_as + typed)
        u.click(*clear)
        if said:
            steps.wait_status(u, said)
        else:
            # Nothing said: the prompt line holds none of the words a refusal or a rounding says.
            time.sleep(1)
            screen = u.shot()
            status = (0, screen.height - 40, screen.width, 40)
            steps.expect(not any(u.find_text(word, screen=screen, region=status) for word in ("不在", "不是数", "已取整")),
                         "the prompt line speaks of the picture's length %r" % typed)


def footing_picture_length(u, window):
    """The 独立基础 panel's picture, on its rectangular record."""
    picture_length(u, window, (("30", None), ("abc", None), ("1600.4", None)), "footing-picture-",
                   (FOOTING_PICTURE_LENGTH, FOOTING_PICTURE_CLEAR))


def cage_picture_length(u, window):
    """The 承台基础 panel's 笼式 page and its picture."""
    steps.ribbon_button(u, "承台基础", panel="基础构件")
    u.wait_text("对角矩形")
    x, y, w, h = steps.view_region(u, window)
    u.click_text("笼式", region=(x + w, y, 1600 - x - w, 100))
    time.sleep(1)
    picture_length(u, window, (("800ab", None), ("-800", None)), "cage-picture-")


# Where the near step's text stands from the footing's first corner, in millimetres of the plan
# (to the right and down the screen): the middle of the first third of its 3000 long edge, under
# it.
NEAR_STEP = (500, 136)


def footing_step_text(u, window):
    """A stepped footing by the panel's 对角矩形 on 4/B and 5/C; picked again before each edit,
    as an edit in place leaves it unselected and the steps are written only on a footing
    picked."""
    steps.ribbon_button(u, "独立基础", panel="基础构件")
    u.wait_text("对角矩形")
    region = steps.view_region(u, window)
    x, y, w, h = region
    u.click_text("阶形", region=(x + w, y, 1600 - x - w, 100))
    time.sleep(1)
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    u.click_text("对角矩形", region=(x + w, y, 420, 200))
    away = (x + w // 2, y + 20)
    steps.wait_status(u, "点取矩形的对角点")
    steps.pick_axis_points(u, grid, ("4/B", "5/C"), ("指定起点", "指定终点"), away)
    steps.wait_prompt(u, "指定起点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    (ax, ay), (bx, by) = grid.point("4/B"), grid.point("5/C")
    u.move(ax, ay)
    for _ in range(ZOOM_NOTCHES):
        u.wheel(1)
        time.sleep(0.5)
    time.sleep(1)
    scale = (bx - ax) * NOTCH ** ZOOM_NOTCHES / 3000.0
    inside = (int(ax + 2200 * scale), int(ay - 2200 * scale))
    near = (int(ax + NEAR_STEP[0] * scale), int(ay + NEAR_STEP[1] * scale))
    # The steps are drawn in the plan's stroke font, which the finder does not read: the shots
    # keep what they show ("=300ab" 300 / 2400 / 300 from the centred "?", then 600.4 a near
    # step of 600 and a far one of 0, then "abc" a near step of 0 and a far one of 600).
    for typed in ("=300ab", "600.4", "abc"):
        u.click(*inside)
        time.sleep(1)
        type_in_place(u, window, near, typed, "footing-step-" + typed)
        screen = u.shot()
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not u.find_text("台阶", screen=screen, region=status), "the prompt line speaks of %r" % typed)


def check_quantities(rows):
    """The column's family and the beam's row, each against its hand working above."""
    got = rows.get("柱", (None, None))[1]
    steps.expect(got is not None and abs(got - COLUMN_TOTAL) < 1e-6,
                 "the column 2.5 m high totals %r, not %r: %r" % (got, COLUMN_TOTAL, sorted(rows)))
    steps.expect_member_formwork(rows, "KL1", BEAM_TOTAL, 1e-6, "KL1 with its span at 500x900")


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, u)
    grid, _ = road.step("column", road_column_wall.draw_column_wall, u, window, "3/A", "4/B", kind="柱")
    road.step("column-top-row", column_top_row, u, window, grid)
    grid = road.step("span-section-text", span_section_text, u, window)
    road.step("beam-notation-refused", road_beam_joints.refused_notation, u, window, "KL1 300x70000",
              "截面 70000 不在 0～65535 之间")
    road.step("beam-top-row", beam_top_row, u, window, grid)
    steps.formwork_report(road, window, lambda g: g.box("2/A", "4/C", margin=40), "rows.xlsx", check_quantities,
                          FLOOR)
    road.step("strip-footing-cover-row", strip_footing_cover_row, u, window)
    road.step("cap-height-row", cap_height_row, u, window)
    road.step("circle-radius-row", circle_radius_row, u, window)
    road.step("text-width-row", text_width_row, u, window)
    road.step("grid-spacing-text", grid_spacing_text, u, window)
    road.step("strip-footing-top-row", strip_footing_top_row, u, window)
    road.step("strip-footing-level-texts", strip_footing_level_texts, u, window)
    road.step("footing-top-row", footing_top_row, u, window)
    road.step("footing-picture-length", footing_picture_length, u, window)
    road.step("cage-picture-length", cage_picture_length, u, window)
    road.step("footing-step-text", footing_step_text, u, window)
    steps.quit_without_saving(road, window)
