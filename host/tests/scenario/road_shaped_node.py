"""The shaped node's road: a new project, 1层 made current, an axis grid; the family "板" and
its panel "节点": "节点库" opens the node library, whose template button offers the built-in templates,
and "矩形" adds a drawing of that name to the building; the library closed; opened again, maximized
(or, without a window manager, made larger) and closed, it opens as it was closed; "绘制节点" shows
the placement panel with the drawing in its tree; a click on it starts the placement, which
takes a start point and three more points at the axis points 1/A, 2/A, 2/B and 1/B and a
right click, and draws the node along them; "计算模板" over the node, and the report ("查看报表")
exported: the node is listed with its formwork; then "节点转弧" picks the node's first piece
and a third point below it, and the piece becomes an arc; last, a double click on the node's
second piece opens its section in "编辑节点大样", whose "基准点" takes only a pick: "0,0" typed there
ends the command, nothing said, and whose "确定" closes it; the project is saved:
its 柱/柱设置.xml keeps the door covers the module holds for every edition, in the element
人防设置 with the attributes in the order the file has always had (防护内, 防护外, 门梁顶,
门梁底, 门槛顶, 门槛底, 两端) and the defaults 50, 50, 100, 50, 50, 100, 50. Before the arc, a click
on the second piece selects the node and its "标高(m)" is typed over in the property pane, read as
the number of metres it begins with, cut to the millimetre, nothing said: "abc" begins with no
number and is 随层; 1.2345 is 1234 mm, the pane showing 1.234; then 1.001: the pane shows the
offset as typed, 1.001 m = 1001 mm (not the 1000 that 1.001 × 1000 toward zero would give in
doubles), followed by the absolute elevation in brackets.

The template "矩形" is 200 wide (x from -200 to 0): the node's band lies to the right of its
path, below the piece from 1/A to 2/A on the screen, and the arc bends the piece downwards.

Its formwork: every side of the section is formwork. The three pieces give their bottoms and
tops (0.62, 0.64 and 0.62 m² each in plan, the mitred outer corners lying 200 beyond the
axes), their sides 0.1 high (3.0 long on the inside of each piece, 3.2, 3.4 and 3.2 on the
outside) and the two end caps 0.2 × 0.1:
0.1*(0.2+0.2+3.0+3.0+3.0+3.2+3.2+3.4)+0.62+0.62+0.62+0.62+0.64+0.64 = 5.68 m². The node's
label is its number (none yet), a blank and its name.
"""

import os
import time

import steps

PROJECT = "新工程"
FLOOR = "1层"
TEMPLATE = "矩形"
PATH = ("1/A", "2/A", "2/B", "1/B")
FORMULA = "0.1*(0.2+0.2+3.0+3.0+3.0+3.2+3.2+3.4)+0.62+0.62+0.62+0.62+0.64+0.64"
TOTAL = 5.68


def _node_teal(p):
    """The node's computed colour over the black view: green and blue alike, red well below."""
    r, g, b = p
    return g > 70 and b > 70 and abs(g - b) < 20 and r < g - 25


def teal_in(screen, box):
    (x0, y0), (x1, y1) = box
    return sum(_node_teal(screen.pixel(x, y)) for x in range(max(x0, 0), x1) for y in range(max(y0, 0), y1))


def close_window(u, window, window_manager):
    """A window closed as its user closes it: Alt+F4 under a window manager, else the close
    box the program draws on its caption."""
    if window_manager:
        u.activate(window)
        u.key("alt+F4")
    else:
        x, y, w, _ = u.geometry(window)
        u.click(x + w - 12, y + 11)


def add_template(u, window_manager):
    steps.member_family(u, "板")
    steps.ribbon_button(u, "节点库", panel="节点")
    library = u.wait_window("节点库")
    region = u.wait_placed(library)
    # The template button is a picture at the left of the tree's tool bar, just before "标高排序".
    sort = u.wait_text("标高排序", region=region)
    u.click(sort.x - 20, sort.centre[1])
    u.click_text(TEMPLATE)
    x, y, w, h = region
    u.wait_text(TEMPLATE, region=(x, y + 30, w // 4, h - 30))
    u.shot(keep_as="library")
    close_window(u, library, window_manager)
    u.wait_window_gone("节点库")


def _fills_screen(u, window):
    _, _, w, h = u.geometry(window)
    return w >= 1500 and h >= 900


def reopen_library(u, window_manager, library):
    close_window(u, library, window_manager)
    u.wait_window_gone("节点库")
    steps.ribbon_button(u, "节点库", panel="节点")
    library = u.wait_window("节点库")
    return library, u.wait_placed(library)


def library_keeps_its_size(u, window_manager):
    """The library opens again as it was closed. Under a window manager it is maximized with a
    double click on the frame's title bar and comes back maximized; without one its caption
    has no maximize box (only the minimize box), so it is made larger by its lower right
    corner and comes back at that size."""
    steps.ribbon_button(u, "节点库", panel="节点")
    library = u.wait_window("节点库")
    x, y, w, h = u.wait_placed(library)
    if window_manager:
        u.click(x + w // 2, y - 8, double=True)
        u.wait_for("the library maximized", lambda s: _fills_screen(u, library) or None)
        library, (_, _, w2, h2) = reopen_library(u, window_manager, library)
        steps.expect(_fills_screen(u, library), "the library opened again at %d x %d, not maximized" % (w2, h2))
    else:
        u.drag(x + w - 2, y + h - 2, x + w + 98, y + h + 58)
        u.wait_for("the library made larger", lambda s: u.geometry(library)[2] >= w + 90 or None)
        _, _, wanted_w, wanted_h = u.geometry(library)
        library, (_, _, w2, h2) = reopen_library(u, window_manager, library)
        steps.expect((w2, h2) == (wanted_w, wanted_h),
                     "the library opened again at %d x %d, closed at %d x %d" % (w2, h2, wanted_w, wanted_h))
    u.shot(keep_as="library-reopened")
    close_window(u, library, window_manager)
    u.wait_window_gone("节点库")


def place_node(u, window):
    steps.ribbon_button(u, "绘制节点", panel="节点")
    # The side panel narrows the view: its tool bar first.
    u.wait_text("名称放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    u.click_text(TEMPLATE, size=16, region=(x + w, y, 1600 - x - w, 400))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起点", away)
    # The panel narrowed the view, which the command keeps: the whole floor is shown (the
    # prompt stays) and the grid looked for again.
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    steps.click_snapped(u, grid.point(PATH[0]))
    for name in PATH[1:]:
        steps.wait_prompt(u, "指定下一点", away)
        steps.click_snapped(u, grid.point(name))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    return grid


def turn_to_arc(u, window, grid):
    region = steps.view_region(u, window)
    x, y, w, _ = region
    away = (x + w // 2, y + 20)
    (x0, y0), (x1, _) = grid.point(PATH[0]), grid.point(PATH[1])
    steps.ribbon_button(u, "节点转弧", panel="节点")
    steps.wait_first_prompt(u, "选择需要转弧的节点段", away, inside=away)
    # Inside the band, just below the middle of the first piece.
    u.click((x0 + x1) // 2, y0 + 2)
    steps.wait_prompt(u, "指定弧度", away)
    u.click((x0 + x1) // 2, y0 + (x1 - x0) // 4)
    u.wait_no_text("指定弧度", size=steps.PROMPT_SIZE)


def expect_node_row(rows):
    """The node's row, found by its label without the blank that the empty number leaves."""
    labels = [label for label in rows if label.strip() == TEMPLATE]
    steps.expect(len(labels) == 1, "one row of the node %s among %r" % (TEMPLATE, sorted(rows)))
    steps.expect_report_row(rows, labels[0], FORMULA, TOTAL, "the node's formwork")


def show_whole_floor(u, window):
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    steps.whole_grid(u, region)


# The property pane under the floor list, left of the view.
PROPERTY_PANE = (0, 690, 370, 240)
OFFSET_TYPED = "1.001"


# What each text typed over the node's 标高(m) shows in the pane, before its bracket.
OFFSETS_TYPED = (("abc", "随层("), ("1.2345", "1.234("), (OFFSET_TYPED, OFFSET_TYPED + "("))


def type_offset(u, window, grid):
    """A click inside the band of the second piece selects the node; its "标高(m)" typed over
    in the property pane and Return, the pane then showing each text's level, nothing said on
    the prompt line; Escape clears it."""
    x, y, w, _ = steps.view_region(u, window)
    (x0, y0), (_, y1) = grid.point(PATH[1]), grid.point(PATH[2])
    for typed, shown in OFFSETS_TYPED:
        u.click(x0 + 2, (y0 + y1) // 2)
        row = u.wait_text("标高(m)", region=PROPERTY_PANE)
        u.click(PROPERTY_PANE[0] + PROPERTY_PANE[2] * 3 // 4, row.centre[1])
        time.sleep(0.5)
        u.key("ctrl+a")
        u.type(typed)
        u.key("Return")
        time.sleep(1)
        u.wait_text(shown, region=PROPERTY_PANE)
        said_nothing(u)
        u.shot(keep_as="node-offset-" + typed)
        u.move(x + w // 2, y + 20)
        u.key("Escape")
        u.wait_no_text("标高(m)", region=PROPERTY_PANE)
    return True


def said_nothing(u):
    """The prompt line says no refusal of a typed text."""
    screen = u.shot()
    foot = (0, screen.height - 40, screen.width, 40)
    for word in ("不是", "不在"):
        steps.expect(not u.find_text(word, screen=screen, region=foot), "the prompt line says %s" % word)


EDIT_FORM = "编辑节点大样"
DOOR_COVERS = (("防护内", "50"), ("防护外", "50"), ("门梁顶", "100"), ("门梁底", "50"), ("门槛顶", "50"),
               ("门槛底", "100"), ("两端", "50"))


def typed_base_point(u, form):
    """The editor's "基准点": only a pick is its point, so "0,0" typed there, no point for this
    command, ends it as a cancel does, and nothing is said on the prompt line."""
    x, y, w, h = form
    u.click_text("基准点", region=(x, y, w, 80))
    inside = (x + w // 2, y + h // 2)
    steps.wait_prompt(u, "指定基准点", inside)
    u.type("0,0")
    u.key("Return")
    u.move(inside[0] + 10, inside[1])
    u.wait_no_text("指定基准点", size=steps.PROMPT_SIZE)
    said_nothing(u)


def edit_node(u, grid):
    """A double click inside the band of the second piece, right of axis 2 between A and B."""
    (x0, y0), (_, y1) = grid.point(PATH[1]), grid.point(PATH[2])
    u.click(x0 + 2, (y0 + y1) // 2, double=True)
    form = u.wait_placed(u.wait_window(EDIT_FORM))
    u.shot(keep_as="node-editor")
    typed_base_point(u, form)
    x, y, w, _ = form
    u.click_text("确定", region=(x, y, w, 80))
    u.wait_window_gone(EDIT_FORM)


def expect_door_covers(road):
    """The saved 柱/柱设置.xml (code page 936): its element 人防设置 as the module writes it."""
    path = os.path.join(road.path("projects"), PROJECT, "柱", "柱设置.xml")
    with open(path, "rb") as f:
        text = f.read().decode("gbk")
    element = "<人防设置 " + " ".join('%s="%s"' % pair for pair in DOOR_COVERS)
    steps.expect(element in text, "柱设置.xml holds no %s…: %r" % (element, text[:400]))


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    road.step("node-library", add_template, u, road.window_manager)
    road.step("library-size", library_keeps_its_size, u, road.window_manager)
    grid = road.step("place-node", place_node, u, window)
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/B")
    # Along the three pieces (right of travel: below A, right of 2, above B), and none
    # below the first piece further than its band.
    inside = ((ax - 2, by - 15), (bx + 15, ay + 15))
    below = ((ax + 5, ay + 20), (bx - 5, ay + (bx - ax) // 4 + 5))
    placed = u.shot(keep_as="placed-node")
    band = teal_in(placed, inside)
    steps.expect(band > 3 * (bx - ax), "the node's band along its path: %d pixels" % band)
    steps.expect(teal_in(placed, below) < 20, "nothing of the node below its first piece yet")
    # The whole floor shown before "计算模板".
    road.step("whole-floor", show_whole_floor, u, window)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "node.xlsx", expect_node_row, FLOOR)
    # The grid is looked for again.
    grid = steps.whole_grid(u, steps.view_region(u, window))
    road.step("node-offset", type_offset, u, window, grid)
    road.step("node-to-arc", turn_to_arc, u, window, grid)
    u.wait_for("the first piece bent below row A", lambda s: s if teal_in(s, below) > (bx - ax) // 2 else None)
    u.shot(keep_as="node-arc")
    road.step("node-editor", edit_node, u, grid)
    road.step("save", steps.save_project, u)
    road.step("door-covers", expect_door_covers, road)
    steps.quit_without_saving(road, window)
