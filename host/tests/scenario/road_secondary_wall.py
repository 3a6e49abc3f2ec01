"""The secondary wall's formwork road: a new project, 1层 made current, an axis grid, the family
"柱墙" and its "放置柱墙", whose form in the side pane shows the group 二次结构墙 below the
column-walls; its 墙宽 typed over as 0 and left for the group's "绘制" shows 200 again, without a
message box (0 is no width); the "绘制" takes the start at the axis point 1/A and the end at 2/A,
and a concrete wall 200 wide lies centred on axis A between them. "计算模板" over it, and the report
("查看报表") exported: the wall Q1 is listed with the formwork of its two faces and two ends.
Then its "洞口" reads the typed size 12ab as the prompt reads it, by its leading digits, and
asks again for 洞高12; with the typed size 900,1200 it puts a window into the wall, from a
quarter to three quarters of its length, and "计算模板" again takes the window off the faces and adds its
reveals and soffit, but no formwork on its sill.
Then the wall picked shows its rows in the property pane: 墙宽 typed as "abc" (no number) leaves
200; typed as 300 it is taken; typed as "-300" it is refused and stays 300 (a negative width would
turn the wall inside out); and "计算模板" again measures the wall 300 thick.
Last a double click on the wall opens its editing form "二次结构墙编辑". Its dimension button
asks 指定第1点 and 指定第2点 on the canvas, then 指定第3点 with the aligned dimension of the two
points following the pointer, and the third point ends it. On the canvas the window picked
shows its width; typed over as 50 it is refused on the prompt line ("宽度 50 不在 100～2147483647
之间") and keeps its edges. The grip at the middle of its bottom edge taken up and "100abc" typed
as the distance to move it: a move is one number, so the text is refused on the prompt line with
the field and the range ("移动距离 “100abc” 不是数") and the window stays where it was. Its "模板" opens the
dialog "保存模板", whose "保存" writes the wall's rows as the project's template Q1.zqmb; the
form, unchanged, closes without a question.

Then a second wall Q2 drawn from 1/B to 2/B, and the group's "转弧" on it through the point
half way from its middle to axis C, turns it into a half circle bulging toward C; "计算模板"
over it, and its report row holds the formwork of its two round faces and its two ends.

The wall is 3000 long and 200 wide in a storey 3000 high: its faces 2*3.0*3.0 = 18.0 m² and its
ends 2*0.2*3.0 = 1.2 m², 19.2 m² in all; its top and bottom have none. A window w m wide and
1.2 m high takes 2*1.2*w off the faces and adds its jambs 2*0.2*1.2 = 0.48 m² and its soffit
0.2*w: 19.68 - 2.2*w m², 16.38 m² for w = 1.5 (the points are picked to a pixel, about 16 mm).
300 thick, the ends are 2*0.3*3.0 = 1.8 m², the jambs 2*0.3*1.2 = 0.72 m² and the soffit 0.3*w:
18.0 + 1.8 + 0.72 - 2.4*w + 0.3*w = 20.52 - 2.1*w m², 17.37 m² for w = 1.5.
"""

import pathlib
import time

import road_column_wall
import road_raft_formwork
import steps

PROJECT = "新工程"
FLOOR = "1层"
WALL = "Q1"
FORMULA = "3.0*(0.2+0.2+3.0+3.0)"
TOTAL = 19.2
WINDOWED = 19.68 - 2.2 * 1.5
WINDOWED_TOLERANCE = 0.15
WIDER = 20.52 - 2.1 * 1.5
# The second wall Q2, turned into a half circle over its 3000 mm chord: its axis radius is
# 1500 mm, its faces' radii 1600 and 1400 mm. GB 50854 takes a wall's contact faces: the two
# straight ends, 2 * 0.2 * 3.0 = 1.2 m2, and the two round faces. Each round face is drawn as a
# run of facets, its arc halved while a piece is longer than max(10, 0.1 * r), and a facet of a
# curved face is measured by its area to the nearest 0.001 m2:
#   r = 1600: 160 mm; the half circle of 5027 mm halved 5 times, 32 facets of
#             2 * 1600 * sin(pi / 64) = 157.02 mm by 3.0 m = 0.47106, taken as 0.471 m2
#   r = 1400: 140 mm; 4398 mm halved 5 times, 32 facets of 2 * 1400 * sin(pi / 64) = 137.39 mm
#             by 3.0 m = 0.41217, taken as 0.412 m2
# 32 * (0.471 + 0.412) + 1.2 = 28.256 + 1.2 = 29.456 m2 (the true half circle,
# 3.0 * pi * (1.6 + 1.4) + 1.2 = 29.474 m2, is 0.06 % more).
ARC_WALL = "Q2"
ARC_TOTAL = 29.456


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    grid, before = road.step("secondary-wall", draw_secondary_wall, u, window, "1/A", "2/A", width="0")
    after = road_column_wall.filled_in_box(u.shot(keep_as="secondary-wall"), band_box(grid, "1/A", "2/A"))
    steps.expect(after > before + 100, "the wall's fill along A from 1 to 2: %d pixels, %d before" % (after, before))
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "secondary_wall.xlsx",
                          lambda rows: steps.expect_report_row(rows, WALL, FORMULA, TOTAL,
                                                               "the wall's formwork", total=False),
                          FLOOR)

    road.step("opening", add_opening, u, window, grid, "1/A", "2/A")

    def windowed(rows):
        value = rows.get(WALL, (None, None))[1]
        steps.expect(value is not None and abs(value - WINDOWED) < WINDOWED_TOLERANCE,
                     "the wall's formwork with the window: %r, not about %r" % (rows.get(WALL), WINDOWED))

    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "secondary_wall_opening.xlsx",
                          windowed, FLOOR, suffix="-again")

    road.step("width-refused", type_width, u, window, grid, "1/A", "2/A", "abc", "200")
    road.step("width", type_width, u, window, grid, "1/A", "2/A", "300", "300")
    # The finder cannot tell "-300" from "300": the report below shows which width the wall kept.
    road.step("width-negative", type_width, u, window, grid, "1/A", "2/A", "-300", "300")

    def wider(rows):
        value = rows.get(WALL, (None, None))[1]
        steps.expect(value is not None and abs(value - WIDER) < WINDOWED_TOLERANCE,
                     "the wall's formwork 300 thick: %r, not about %r" % (rows.get(WALL), WIDER))

    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "secondary_wall_wider.xlsx",
                          wider, FLOOR, suffix="-wider")

    road.step("edit-form", open_editing_form, u, grid, "1/A", "2/A")
    road.step("measure", measure_on_canvas, u)
    road.step("opening-size-refused", refuse_opening_size, u)
    road.step("grip-move", move_by_grip, u)
    road.step("template", save_template, u)
    templates = list(pathlib.Path(road.path("projects")).rglob("*.zqmb"))
    steps.expect([t.name for t in templates] == ["Q1.zqmb"], "the saved templates: %r" % templates)
    road.step("edit-form-closed", close_editing_form, u, road.window_manager)

    road.step("second-wall", draw_secondary_wall, u, window, "1/B", "2/B", True)
    road.step("arc", arc_wall, u, window, "1/B", "2/B", "1/C")
    u.shot(keep_as="secondary-wall-arc")

    def arced(rows):
        got = rows.get(ARC_WALL, (None, None))[1]
        steps.expect(got is not None and abs(got - ARC_TOTAL) < 1e-6,
                     "Q2's formwork as a half circle: %r, not %r: %r" % (got, ARC_TOTAL, rows.get(ARC_WALL)))

    steps.formwork_report(road, window, lambda g: g.box("1/B", "2/C", margin=40), "secondary_wall_arc.xlsx",
                          arced, FLOOR, suffix="-arc")
    steps.quit_without_saving(road, window)


def draw_secondary_wall(u, window, first, second, whole=False, width=None):
    """The group 二次结构墙's "绘制": the start and the end at axis points, centred on the line.
    With `whole` the whole floor is shown first: the form's pane narrows the view, and the
    axes then name the points of the whole grid. With `width` the group's 墙宽 is typed over
    with it first, and the click on "绘制" leaves the box: a width of no positive number shows
    200 again, without a message box, and the wall is drawn 200 wide."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    region, below, away = group_pane(u, window)
    # The group's own 绘制 is the first below its caption; the column-walls' lies above it.
    draw = min(u.wait_for("the button 绘制", lambda s: u.find_text("绘制", screen=s, region=below, every=True)),
               key=lambda b: b.y)
    if width is not None:
        label = u.wait_text("墙宽", region=below)
        box = (label.x + label.width, label.y - 4, below[0] + below[2] - label.x - label.width, label.height + 8)
        u.click(label.x + label.width + 40, label.centre[1])
        time.sleep(0.5)
        u.key("ctrl+a")
        u.type(width)
        u.wait_text(width, region=box)
    u.click(*draw.centre)
    if width is not None:
        # Left as no positive number, the box shows 200 again and says nothing.
        u.wait_text("200", region=box)
        u.shot(keep_as="width-left")
        steps.expect(not u.windows("墙宽"), "a message box came for the width %r" % width)
        # The click that left the box may only have taken the focus: 绘制 is clicked again
        # while its prompt does not come.
        try:
            steps.wait_prompt(u, "指定起点", away, timeout=5)
        except steps.ScenarioError:
            u.click(*draw.centre)
    steps.wait_prompt(u, "指定起点", away)
    if whole:
        steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    before = road_column_wall.filled_in_box(u.shot(), band_box(grid, first, second))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point(second))
    u.move(*away)
    u.wait_no_text("指定终点", size=steps.PROMPT_SIZE)
    return grid, before


def group_pane(u, window):
    """The view's region; the part of the side pane below the caption of the group 二次结构墙,
    where the group's own buttons lie; and a point in the view under its top edge, near which
    the prompts show."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    side = (x + w, y, 420, h)
    group = u.wait_text("二次结构墙", region=side)
    below = (side[0], group.y, side[2], side[3] - (group.y - side[1]))
    return region, below, (x + w // 2, y + 20)


def add_opening(u, window, grid, first, second):
    """The group's "洞口": the size typed as sill,height, then the window's two ends picked on
    the wall at a quarter and three quarters of the way from `first` to `second`."""
    _, below, away = group_pane(u, window)
    u.click_text("洞口", region=below)
    steps.wait_prompt(u, "选择洞口起点，洞高1000", away)
    # A size with letters after it is its leading digits, the height.
    u.type("12ab")
    u.key("Return")
    steps.wait_prompt(u, "选择洞口起点，洞高12", away)
    u.type("900,1200")
    u.key("Return")
    steps.wait_prompt(u, "选择洞口起点，洞高900+1200", away)
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    u.click(x0 + (x1 - x0) // 4, y0)
    steps.wait_prompt(u, "选择洞口终点，洞高900+1200", away)
    u.click(x0 + 3 * (x1 - x0) // 4, y0)
    u.move(*away)
    u.wait_no_text("选择洞口终点", size=steps.PROMPT_SIZE)


def arc_wall(u, window, first, second, toward):
    """The group's "转弧": the wall from `first` to `second` picked at its middle, then the arc's
    point half way from there to the axis line of `toward`. The circle through the wall's ends
    and that point is a half circle, whose crest is the point itself: the fill shows there."""
    region, below, away = group_pane(u, window)
    u.click_text("转弧", region=below)
    steps.wait_prompt(u, "选择需要转弧的段", away)
    grid = steps.whole_grid(u, region)
    (x0, y0), (x1, _) = grid.point(first), grid.point(second)
    middle = (x0 + x1) // 2
    u.click(middle, y0)
    steps.wait_prompt(u, "指定弧度", away)
    crest = (y0 + grid.point(toward)[1]) // 2
    box = ((middle - 20, crest - 8), (middle + 20, crest + 8))
    before = road_column_wall.filled_in_box(u.shot(), box)
    u.click(middle, crest)
    u.move(*away)
    u.wait_no_text("指定弧度", size=steps.PROMPT_SIZE)
    return u.wait_for("the arc's fill at its crest", lambda s: (lambda n: n if n > before + 100 else None)(
        road_column_wall.filled_in_box(s, box)), timeout=10)


def band_box(grid, first, second):
    """A band a few pixels across the axis between two points: where the wall's fill shows."""
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    return ((min(x0, x1) + 8, min(y0, y1) - 10), (max(x0, x1) - 8, max(y0, y1) + 10))


def type_width(u, window, grid, first, second, text, shown):
    """The wall picked an eighth of the way along, clear of its window, and its 墙宽 typed over in
    the property pane and Return: the row then shows `shown`, and a refused text is gone from it.
    Escape clears the selection."""
    pane = road_raft_formwork.PROPERTY_PANE
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    x, y, w, h = steps.view_region(u, window)
    u.click(x0 + (x1 - x0) // 8, y0 + (y1 - y0) // 8)
    row = u.wait_text("墙宽", region=pane)
    band = (pane[0], row.y - 4, pane[2], row.height + 8)
    u.click(pane[0] + pane[2] * 3 // 4, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)
    u.key("Return")
    time.sleep(1)
    u.wait_text(shown, region=band)
    if text != shown and not text.startswith("-"):
        u.wait_no_text(text, region=band)
    u.shot(keep_as="width" + text)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("墙宽", region=pane)
    return True


EDIT_FORM = "二次结构墙编辑"


def open_editing_form(u, grid, first, second):
    """A double click on the wall an eighth of the way along, clear of its window."""
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    u.click(x0 + (x1 - x0) // 8, y0 + (y1 - y0) // 8, double=True)
    place = u.wait_placed(u.wait_window(EDIT_FORM))
    u.shot(keep_as="edit-form")
    return place


def measure_on_canvas(u):
    """The form's dimension button (the ruler, last in its tool bar): the first and the second
    point picked on the canvas, then the aligned dimension between them follows the pointer
    (drawn across the canvas at the pointer's height) until the third point ends the command,
    which leaves the wall as it was."""
    form = u.wait_placed(u.wait_window(EDIT_FORM))
    x, y, w, h = form
    template = u.wait_text("模板", region=(x, y, w, 80))
    band = (template.x + template.width, template.y - 6, 240, template.height + 12)
    u.click(*u.wait_for("the dimension button", lambda s: _ruler(s, band)))
    # Within the wall's face, clear of its window: the first point left, the second right.
    first = (x + 35 * w // 100, y + 26 * h // 100)
    second = (x + 65 * w // 100, first[1])
    above, below = (x + w // 2, y + 20 * h // 100), (x + w // 2, y + 32 * h // 100)
    steps.wait_prompt(u, "指定第1点", (x + w // 2, y + 45 * h // 100))
    u.click(*first)
    steps.wait_prompt(u, "指定第2点", (x + w // 2, y + 45 * h // 100))
    u.click(*second)
    steps.wait_prompt(u, "指定第3点", above)
    span = (first[0] + 10, second[0] - 10)
    u.wait_for("the dimension line through the pointer above the points",
               lambda s: _dimension_at(s, span, above[1]) and not _dimension_at(s, span, below[1]))
    u.move(*below)
    u.wait_for("the dimension line following the pointer below the points",
               lambda s: _dimension_at(s, span, below[1]) and not _dimension_at(s, span, above[1]))
    u.shot(keep_as="measure")
    u.click(*below)
    u.wait_no_text("指定第3点", size=steps.PROMPT_SIZE)
    u.move(x + w // 2, y + 45 * h // 100)
    u.wait_for("the dimension gone with its command", lambda s: not _dimension_at(s, span, below[1]))


def _white(pixel):
    return all(c > 200 for c in pixel)


def _opening_edges(screen, form):
    """The window's box on the canvas: its bottom edge, the white row nearest 70 % of the form's
    height along the column at 61 % of its width (the wall's face edges lie at about 14 % and
    93 %, the window's top at 38 %), and its left and right edges, the white columns nearest
    47 % and 75 % of the width along the row 20 pixels above that bottom."""
    x, y, w, h = form
    column = x + 61 * w // 100
    rows = [r for r in range(y + 55 * h // 100, y + 85 * h // 100) if _white(screen.pixel(column, r))]
    if not rows:
        return None
    bottom = min(rows, key=lambda r: abs(r - (y + 70 * h // 100)))
    columns = [c for c in range(x + 35 * w // 100, x + 88 * w // 100) if _white(screen.pixel(c, bottom - 20))]
    lefts = [c for c in columns if c < column]
    rights = [c for c in columns if c > column]
    if not lefts or not rights:
        return None
    return min(lefts, key=lambda c: abs(c - (x + 47 * w // 100))), max(rights), bottom


def refuse_opening_size(u):
    """The window picked on its bottom edge shows its width written just above that edge; a
    double click on the number opens it for typing, and 50, below the 100 mm an opening is at
    least wide, is refused on the prompt line with the field and the range. The window keeps
    its edges, and the form stays unchanged (it closes later without a question)."""
    form = u.wait_placed(u.wait_window(EDIT_FORM))
    edges = u.wait_for("the window's box on the canvas", lambda s: _opening_edges(s, form))
    left, right, bottom = edges
    # Picked a quarter along its bottom edge: the middle of each edge holds a grip, which a
    # click would take up to move the window.
    u.click(left + (right - left) // 4, bottom)
    # Picked, the window shows its width and its height; the width stands centred above the
    # bottom edge, 100 mm high: some 18 pixels at this view's scale.
    text = ((left + right) // 2 - 30, bottom - 26, 60, 22)

    def written(screen):
        x0, y0, w0, h0 = text
        lit = sum(1 for c in range(x0, x0 + w0) for r in range(y0, y0 + h0) if sum(screen.pixel(c, r)) > 300)
        return lit > 20

    u.wait_for("the window's width written above its bottom edge", written)
    u.shot(keep_as="opening-picked")
    u.click((left + right) // 2, bottom - 14, double=True)
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type("50")
    u.key("Return")
    time.sleep(1)
    u.shot(keep_as="opening-size-ignored")
    after = u.wait_for("the window's box on the canvas", lambda s: _opening_edges(s, form))
    steps.expect(all(abs(a - b) <= 1 for a, b in zip(after, edges)),
                 "the window's edges after 50 was refused: %r, before %r" % (after, edges))
    u.key("Escape")


def move_by_grip(u):
    """The window picked on its bottom edge shows its grips at the middles of its sides; the one of
    the bottom edge clicked takes it up, and "100abc" typed and Return moves the window by the
    leading 100, downwards: its bottom edge lies lower on the canvas, its sides where they were."""
    form = u.wait_placed(u.wait_window(EDIT_FORM))
    left, right, bottom = edges = u.wait_for("the window's box on the canvas", lambda s: _opening_edges(s, form))
    u.click(left + (right - left) // 4, bottom)
    time.sleep(0.5)
    u.click((left + right) // 2, bottom)
    time.sleep(0.5)
    u.type("100abc")
    u.key("Return")
    time.sleep(1)
    u.shot(keep_as="grip-move")
    # Picked, the window is drawn dashed: Escape lets it go, drawn whole again.
    u.key("Escape")
    after = u.wait_for("the window moved down",
                       lambda s: (lambda e: e if e is not None and e[2] > bottom + 2 else None)(_opening_edges(s, form)))
    steps.expect(abs(after[0] - edges[0]) <= 1 and abs(after[1] - edges[1]) <= 1,
                 "the window's sides after the move: %r, before %r" % (after, edges))


def _ruler(screen, band):
    """The centre of the ruler's yellow in the tool bar band (the other buttons are text or blue)."""
    x, y, w, h = band
    points = [(c, r) for r in range(y, y + h) for c in range(x, x + w)
              if (lambda p: p[0] > 180 and p[1] > 120 and p[2] < 100)(screen.pixel(c, r))]
    if len(points) < 10:
        return None
    return (sum(p[0] for p in points) // len(points), sum(p[1] for p in points) // len(points))


def _dimension_at(screen, span, row):
    """A line drawn along the row (or the two rows beside it) over most of the span."""
    left, right = span
    best = 0
    for r in (row - 2, row - 1, row, row + 1, row + 2):
        best = max(best, sum(1 for c in range(left, right) if sum(screen.pixel(c, r)) > 90))
    return best > 0.8 * (right - left)


def save_template(u):
    """The form's "模板", then "保存" in the dialog with the name it offers (the wall's)."""
    form = u.wait_placed(u.wait_window(EDIT_FORM))
    x, y, w, h = form
    u.click_text("模板", region=(x, y, w, 80))
    dialog = u.wait_placed(u.wait_window("保存模板"))
    u.click_text("保存", region=(dialog[0], dialog[1] + 30, dialog[2], dialog[3] - 30))
    u.wait_window_gone("保存模板")


def close_editing_form(u, window_manager):
    """The form closed by its window's close button; the window moved by its grip made it
    changed, and "保存修改？" is answered 否."""
    window = u.wait_window(EDIT_FORM)
    if window_manager:
        u.activate(window)
        u.key("alt+F4")
    else:
        x, y, w, _ = u.geometry(window)
        u.click(x + w - 12, y + 11)
    steps.answer_message(u, "墙", "否")
    u.wait_window_gone(EDIT_FORM)
