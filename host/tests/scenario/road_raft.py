"""The raft's road: a new project, 1层 made current, an axis grid, the family "基础" and its
"筏板基础", whose side panel "基础筏板" shows the 筏板 page (名称, 板厚, 标高 in this edition) and
its buttons. "对角线" draws a raft over the corners 1/B and 3/A; a second "对角线" lays a
rectangle across it, from below A to above B between the axes 1 and 2, which the first raft
splits into two free pieces: two more rafts beside the first, B2 and B3, and the panel's
name box shows B4+. On the 集水坑 page "对角线" draws a pit inside the first raft between the axes
2 and 3; a click inside it shows its edge grips, and the grip in the middle of its right edge,
picked and put down half-way to axis 3, moves that edge there; on the 下柱墩 page "放置" asks for the pier's point, and F1 there switches the prompt
from "正常" to "旋转" and back. The wheel then brings the empty cell 3-4/A-B close, so that a
few centimetres span pixels: "对角线" over 80 x 500 mm places no raft, over 150 x 500 mm one
(B4); on the 集水坑 page 150 x 50 and 300 x 50 mm place no pit and end the command, while
150 x 150 mm places JSK2 and the command asks for the next. On the 倒角 page "放置" lays a slope
edge along the first raft's edge on axis B from 2 to 3, shown while the pointer goes to 3 as a
band of the template's width above the axis (the right button ends the line, a
second one the command); a click beside that edge selects it, and the property pane names it
基础倒角; its 高 typed over with 20 is held at the row's least height, 50, without a word on the
prompt line. "生成模型" on the ribbon then asks
for the foundation members under the name pattern JCTong1+; the pattern JC01++ typed there is
asked under next, and a box over the rafts and the right button store their concrete solid,
named JC1 (a "++" number is written without its leading zero), so that "生成模型" asks under
JC2++ the next time. The solid lies on layer 4, which the plan shows only under
图层4 or 图层0 (the project opens on 图层1): choosing 图层4 on the 开始 tab shows it white,
outlined and hatched, over the rafts. Before the model, the 下柱墩 page's "放置" in rotation mode
(F1): the point 5/B picked and "45度" typed at "输入角度/指定插入点" place a pier turned by 45°
about its corner there, a diamond above the axis, where the unturned pier would stand square to
its right (the model's box leaves it out).
(Rafts give no formwork in this edition: "计算模板" over them finds no member to compute, so the
road has no report.)
"""

import time

import steps

PROJECT = "新工程"
FLOOR = "1层"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    grid = road.step("raft-panel", open_raft_panel, u, window)
    road.step("raft", draw_raft, u, window, lambda g: (g.point("1/B"), g.point("3/A")), snapped=True)
    u.shot(keep_as="raft")
    road.step("one-raft", expect_pieces, u, window, False)
    road.step("raft-across", draw_raft, u, window, across_first_raft, snapped=False)
    u.shot(keep_as="raft_across")
    road.step("three-rafts", expect_pieces, u, window, True)
    road.step("pit", draw_pit, u, window)
    u.shot(keep_as="pit")
    road.step("pit-edge-dragged", drag_pit_edge, u, window)
    u.shot(keep_as="pit-edge-dragged")
    road.step("pier-prompt", pier_prompt_f1, u, window)
    cell = road.step("zoom-cell", zoom_on_empty_cell, u, window)
    road.step("raft-80x500-refused", refused_raft, u, window, cell)
    road.step("raft-150x500", narrow_raft, u, window, cell)
    road.step("pit-150x50-refused", refused_pit, u, window, cell, (2000, 2200), (2150, 2250))
    road.step("pit-300x50-refused", refused_pit, u, window, cell, (1900, 1400), (2200, 1450))
    road.step("pit-150x150", small_pit, u, window, cell)
    road.step("chamfer", place_chamfer, u, window)
    u.shot(keep_as="chamfer")
    road.step("pier-turned-45度", pier_turned_by_typed_angle, u, window)
    u.shot(keep_as="pier_45")
    road.step("concrete-model", concrete_model, u, window)
    u.shot(keep_as="concrete_model")
    steps.quit_without_saving(road, window)
    return grid


def open_raft_panel(u, window):
    """"筏板基础": the side panel with its 筏板 page and the button "对角线"."""
    steps.member_family(u, "基础")
    # Not steps.ribbon_button: the ribbon's own group caption "筏板基础编辑" holds the text,
    # so the folded group "基础构件" is opened first and the menu's item clicked.
    u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON_BUTTONS)
    u.click_text("筏板基础", size=steps.RIBBON_SIZE)
    u.wait_text("对角线")
    u.wait_text("板厚")
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    return u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))


def across_first_raft(grid):
    """Between the axes 1 and 2, from below A to above B: taller than the first raft."""
    (x1, yb), (x2, ya) = grid.point("1/B"), grid.point("2/A")
    left, right = x1 + (x2 - x1) // 3, x1 + 2 * (x2 - x1) // 3
    reach = max(20, (ya - yb) // 3)
    return (left, yb - reach), (right, ya + reach)


def draw_raft(u, window, corners_of, snapped):
    """The panel's "对角线": the two corners of a rectangle; the command ends by itself."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    first, second = corners_of(grid)
    away = (x + w // 2, y + 20)
    u.click_text("对角线")
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    click(u, first, snapped)
    steps.wait_prompt(u, "指定终点", away)
    click(u, second, snapped)
    u.move(*away)
    u.wait_no_text("指定终点", size=steps.PROMPT_SIZE)
    return grid


def in_first_raft(grid):
    """A rectangle inside the first raft between the axes 2 and 3, clear of both."""
    (x2, yb), (x3, ya) = grid.point("2/B"), grid.point("3/A")
    dx, dy = (x3 - x2) // 4, (ya - yb) // 4
    return (x2 + dx, yb + dy), (x3 - dx, ya - dy)


def draw_pit(u, window):
    """The 集水坑 page's "对角线": a pit from two corners inside the first raft; the command
    asks again for a start point, and the right button ends it. The pit's teal outline then
    shows where the raft's orange was."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (left, top), (right, bottom) = in_first_raft(grid)
    before = _teal(u.shot(), left - 3, right + 3, top - 3, bottom + 3)
    away = (x + w // 2, y + 20)
    u.click_text("集水坑")
    u.wait_text("坑深")
    u.click_text("对角线")
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    click(u, (left, top), False)
    steps.wait_prompt(u, "指定终点", away)
    click(u, (right, bottom), False)
    steps.wait_prompt(u, "指定起点", away)
    u.move(*away)
    u.press(button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    after = u.wait_for("the pit's teal outline",
                       lambda s: _teal(u.shot(), left - 3, right + 3, top - 3, bottom + 3) or None)
    steps.expect(after > before + 20, "the pit's teal: %r before, %r after" % (before, after))
    return after


def drag_pit_edge(u, window):
    """A click inside the pit selects it; a click on the grip in the middle of its right edge
    picks that grip and a click half-way to axis 3 puts the edge there: the pit's teal outline
    then runs down that column, where only the raft's orange was; Escape clears the
    selection."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (left, top), (right, bottom) = in_first_raft(grid)
    (x3, _) = grid.point("3/A")
    target = right + (x3 - right) // 2
    middle = (top + bottom) // 2
    # Rows of the upper quarter: clear of the pit's name and depth at its centre.
    column = (target - 3, target + 4, top + 4, top + (bottom - top) // 4)
    before = _teal(u.shot(), *column)
    away = (x + w // 2, y + 20)
    u.click((left + right) // 2, middle)
    time.sleep(1.0)
    u.click(right, middle)
    time.sleep(0.5)
    u.move((right + target) // 2, middle)
    time.sleep(0.5)
    u.click(target, middle)
    time.sleep(1.0)
    u.move(*away)
    u.key("Escape")
    after = u.wait_for("the pit's right edge moved to the new column",
                       lambda s: (lambda n: n if n > before + 4 else None)(_teal(s, *column)))
    return before, after


def pier_prompt_f1(u, window):
    """The 下柱墩 page's "放置": the prompt reads 指定点【正常】; F1 turns it into 【旋转】 and
    F1 again back; Escape ends the command without a pier."""
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    u.click_text("下柱墩")
    both = u.wait_text("对角放置")
    # "放置" is also inside "对角放置": its own button is the one left of that.
    place = [b for b in u.find_text("放置", every=True) if b.x + b.width < both.x + both.width // 2]
    steps.expect(place, "the button 放置 left of 对角放置")
    u.click(*min(place, key=lambda b: b.x).centre)
    steps.wait_first_prompt(u, "指定点【正常】", away, (x + w // 3, y + h // 3))
    u.key("F1")
    steps.wait_prompt(u, "指定点【旋转】", away)
    u.shot(keep_as="pier_rotation")
    u.key("F1")
    steps.wait_prompt(u, "指定点【正常】", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定点", size=steps.PROMPT_SIZE)
    return True


# The cell between the axes 3 and 4 and between A and B holds nothing so far: the sizes
# below are drawn there, brought close by the wheel so that 50 mm span several pixels.
CELL = ("3/B", "4/A")
ZOOM_NOTCHES = 3
SPACING = 3000  # mm between neighbouring axes


class Cell:
    """The zoomed cell: its axes on the screen and the pixels per millimetre measured on them."""

    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.scale = ((right - left) + (bottom - top)) / (2.0 * SPACING)

    def at(self, x, y):
        """The screen point x mm right of axis 3 and y mm above axis A."""
        return self.left + round(x * self.scale), self.bottom - round(y * self.scale)

    def box(self, first, second, margin):
        (x0, y0), (x1, y1) = first, second
        return min(x0, x1) - margin, max(x0, x1) + margin, min(y0, y1) - margin, max(y0, y1) + margin

    def __repr__(self):
        return "cell %d..%d x %d..%d at %.4f px/mm" % (self.left, self.right, self.top, self.bottom, self.scale)


def zoom_on_empty_cell(u, window):
    """The whole floor, then the wheel turned forward over the middle of the cell 3-4/A-B:
    the point under the pointer stays, so the cell grows around it and its four axes stay
    in the view. The scale is read off the axes as they then lie."""
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (x0, y0), (x1, y1) = grid.point(CELL[0]), grid.point(CELL[1])
    middle = ((x0 + x1) // 2, (y0 + y1) // 2)
    u.move(*middle)
    time.sleep(0.5)
    u.wheel(ZOOM_NOTCHES)
    wanted = (x1 - x0) * 1.5 ** ZOOM_NOTCHES
    last = None

    def probe(screen):
        nonlocal last
        seen = steps.find_axis_grid(u, region)
        left = [c for c in seen.columns if c < middle[0]]
        right = [c for c in seen.columns if c > middle[0]]
        above = [r for r in seen.rows if r < middle[1]]
        below = [r for r in seen.rows if r > middle[1]]
        if not (left and right and above and below):
            last = None
            return None
        cell = (max(left), min(above), min(right), max(below))
        grown = abs((cell[2] - cell[0]) - wanted) < 0.1 * wanted
        same, last = cell == last, cell
        return Cell(*cell) if grown and same else None

    cell = u.wait_for("the cell 3-4/A-B zoomed %d times" % ZOOM_NOTCHES, probe)
    print("scenario: %r" % cell, flush=True)
    return cell


def show_page(u, name):
    """A tab of the panel: "筏板" is also written in the panel's caption and on the ribbon, so
    the tab is the one on the row of the tab "集水坑"."""
    pits = u.wait_text("集水坑")
    if name == "集水坑":
        u.click(*pits.centre)
        return
    tabs = [b for b in u.find_text(name, every=True) if abs(b.y - pits.y) < 6 and b.x < pits.x]
    steps.expect(tabs, "the panel's tab %s beside 集水坑" % name)
    u.click(*max(tabs, key=lambda b: b.x).centre)


def rectangle_by_corners(u, window, first, second):
    """The shown page's "对角线" and two corners clicked where the pointer rests; answers
    whether the command asked for a start point again afterwards."""
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    u.click_text("对角线")
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    click(u, first, False)
    steps.wait_prompt(u, "指定终点", away)
    click(u, second, False)
    u.move(*away)
    u.wait_no_text("指定终点", size=steps.PROMPT_SIZE)
    try:
        steps.wait_prompt(u, "指定起点", away, timeout=6)
        return True
    except steps.ScenarioError:
        return False


def refused_raft(u, window, cell):
    """A raft of 80 x 500 mm: the command ends and leaves no raft's orange there."""
    show_page(u, "筏板")
    u.wait_text("板厚")
    first, second = cell.at(600, 1900), cell.at(680, 2400)
    box = cell.box(first, second, 8)
    before = _orange(u.shot(), *box)
    steps.expect(not rectangle_by_corners(u, window, first, second), "the raft command ends after two corners")
    time.sleep(1)
    after = _orange(u.shot(), *box)
    u.shot(keep_as="raft_80x500")
    steps.expect(after <= before + 5, "no raft of 80 x 500: orange %r before, %r after" % (before, after))
    return before, after


def narrow_raft(u, window, cell):
    """The same rectangle 150 mm wide instead of 80 is a raft: its orange shows."""
    first, second = cell.at(1100, 1900), cell.at(1250, 2400)
    box = cell.box(first, second, 8)
    before = _orange(u.shot(), *box)
    rectangle_by_corners(u, window, first, second)
    after = u.wait_for("the orange of a raft of 150 x 500",
                       lambda s: (lambda n: n if n > before + 20 else None)(_orange(s, *box)))
    return before, after


def refused_pit(u, window, cell, corner, other):
    """On the 集水坑 page a pit between two corners (mm in the cell) with a side of 50 mm: no
    pit, and the command, which asks for the next pit's start after every pit it places,
    ends. (At 150 x 50 the second corner also lies within 200 mm of the first, which alone
    empties the rectangle; at 300 x 50 only the side of 50 refuses it.)"""
    show_page(u, "集水坑")
    u.wait_text("坑深")
    first, second = cell.at(*corner), cell.at(*other)
    size = "%d x %d" % (abs(other[0] - corner[0]), abs(other[1] - corner[1]))
    box = cell.box(first, second, 8)
    before = _teal(u.shot(), *box)
    again = rectangle_by_corners(u, window, first, second)
    after = _teal(u.shot(), *box)
    u.shot(keep_as="pit_" + size.replace(" ", ""))
    steps.expect(not again, "the pit command ends at a pit of " + size)
    steps.expect(after <= before + 5, "no pit of %s: teal %r before, %r after" % (size, before, after))
    return before, after


def small_pit(u, window, cell):
    """A pit of 150 x 150 mm at the same place is placed, and the command asks for the next
    one: the right button ends it."""
    x, y, w, h = steps.view_region(u, window)
    first, second = cell.at(2000, 2200), cell.at(2150, 2350)
    box = cell.box(first, second, 8)
    before = _teal(u.shot(), *box)
    again = rectangle_by_corners(u, window, first, second)
    steps.expect(again, "the pit command asks for the next start after a pit of 150 x 150")
    u.move(x + w // 2, y + 20)
    u.press(button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    after = u.wait_for("the teal of a pit of 150 x 150",
                       lambda s: (lambda n: n if n > before + 20 else None)(_teal(s, *box)))
    return before, after


def concrete_model(u, window):
    """"生成模型": the prompt names the pattern JCTong1+; JC01++ typed at it becomes the
    pattern the prompt names; a box from left of axis 1 above the pieces to right of axis 3
    below them picks the rafts and the pit, the right button ends the pick; under 图层4 the
    solid's white outline and hatching appear over the first raft. The solids of that run are
    named JC1, and "生成模型" once more asks under JC2++ (Escape ends it)."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (x1, yb), (x2, ya) = grid.point("1/B"), grid.point("2/A")
    (x3, _) = grid.point("3/A")
    (_, top), (_, bottom) = across_first_raft(grid)
    inside = (x1 + 4, x2 - 4, yb + 4, ya - 4)
    before = _white(u.shot(), *inside)
    away = (x + w // 2, y + 20)
    steps.ribbon_button(u, "生成模型", panel="筏板基础编辑")
    steps.wait_first_prompt(u, "选择基础构件[JCTong1+]", away, (x + w // 3, y + h // 3))
    u.type("JC01++")
    u.key("Return")
    steps.wait_prompt(u, "选择基础构件[JC01++]", away)
    margin = max(10, (x2 - x1) // 10)
    steps.drag_box(u, (max(x + 2, x1 - margin), max(y + 2, top - margin)),
                   (min(x + w - 3, x3 + margin), min(y + h - 3, bottom + margin)))
    time.sleep(1)
    u.click(x + w - 40, y + h - 40, button=3)
    u.move(*away)
    u.wait_no_text("选择基础构件", size=steps.PROMPT_SIZE)
    choose_layer(u, 4, away)
    after = u.wait_for("the concrete solid's white over the first raft",
                       lambda s: (lambda n: n if n > before + 50 else None)(_white(s, *inside)))
    steps.ribbon_button(u, "生成模型", panel="筏板基础编辑")
    # The finder takes a text a glyph off for the text: beside the pointer the prompt must read
    # JC2++ better than the JC02++ that digits kept as typed would give.
    steps.wait_first_prompt(u, "选择基础构件[JC2++]", away, (x + w // 3, y + h // 3))
    beside = (away[0] - 20, away[1] - 20, 500, 160)
    u.wait_text("选择基础构件", size=steps.PROMPT_SIZE, region=beside)
    screen = u.shot()
    best = lambda text: max([b.score for b in u.find_text(text, screen=screen, size=steps.PROMPT_SIZE,
                                                           region=beside, threshold=0.6, every=True)] or [0])
    wanted, kept = best("选择基础构件[JC2++]"), best("选择基础构件[JC02++]")
    steps.expect(wanted > kept, "the next pattern reads JC02++ (%.2f) rather than JC2++ (%.2f)" % (kept, wanted))
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("选择基础构件", size=steps.PROMPT_SIZE)
    return before, after


def choose_layer(u, layer, away):
    """The layer combo of the 开始 tab's 视图 group set to 图层<layer>; the drop-down is given
    time to open before its item is clicked, and the choice is tried again while the combo
    does not show it."""
    steps.ribbon_tab(u, "开始")
    wanted = "图层%d" % layer
    for _ in range(3):
        combo = u.wait_text("图层", size=steps.RIBBON_SIZE, region=steps.RIBBON)
        u.click(*combo.centre)
        time.sleep(1)
        item = u.wait_text(wanted, size=steps.RIBBON_SIZE)
        u.move(*item.centre)
        time.sleep(0.5)
        u.click(*item.centre)
        u.move(*away)
        time.sleep(1)
        cx, cy = combo.centre
        if u.find_text(wanted, size=steps.RIBBON_SIZE, region=(cx - 40, cy - 10, 80, 20)):
            return True
        u.key("Escape")
        time.sleep(0.5)
    raise steps.ScenarioError("the layer combo does not show %s" % wanted)


def _changed(before, screen, c0, c1, r0, r1):
    count = 0
    for r in range(r0, r1):
        for c in range(c0, c1):
            if screen.pixel(c, r) != before.pixel(c, r):
                count += 1
    return count


def _white(screen, c0, c1, r0, r1):
    count = 0
    for r in range(r0, r1):
        for c in range(c0, c1):
            red, green, blue = screen.pixel(c, r)
            if red > 225 and green > 225 and blue > 225:
                count += 1
    return count


def _teal(screen, c0, c1, r0, r1):
    count = 0
    for r in range(r0, r1):
        for c in range(c0, c1):
            red, green, blue = screen.pixel(c, r)
            if red < 110 and 90 < green < 170 and 90 < blue < 170 and abs(green - blue) < 30:
                count += 1
    return count


def expect_pieces(u, window, present):
    """The free pieces above B and below A between the axes 1 and 2 show a raft's orange
    outline and hatching when present, and nothing of it before the second rectangle; the
    first raft between A and B shows it all along."""
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (left, top), (right, bottom) = across_first_raft(grid)
    (_, yb), (_, ya) = grid.point("1/B"), grid.point("2/A")
    screen = u.shot()
    strips = {"above B": (top + 2, yb - 3), "between A and B": (yb + 3, ya - 3), "below A": (ya + 3, bottom - 2)}
    seen = {name: _orange(screen, left + 2, right - 2, r0, r1) for name, (r0, r1) in strips.items()}
    steps.expect(seen["between A and B"] > 20, "the first raft's orange: %r" % seen)
    for name in ("above B", "below A"):
        steps.expect((seen[name] > 20) == present, "a raft %s: %r" % (name, seen))
    return seen


def _orange(screen, c0, c1, r0, r1):
    count = 0
    for r in range(r0, r1):
        for c in range(c0, c1):
            red, green, blue = screen.pixel(c, r)
            if red > 150 and 60 < green < 200 and blue < 110 and red - green > 40:
                count += 1
    return count


# The property pane under the floor list, left of the view.
PROPERTY_PANE = (0, 690, 370, 240)


def place_chamfer(u, window):
    """The 倒角 page's "放置" with the page's template: two snapped points on axis B, from 2 to
    3, make one line; the right button places its slope edge and the command asks for the next
    line, which the right button ends empty. The edge lies on one side of the line: a click
    200 mm off it, above or else below, selects it."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    a, b = grid.point("2/B"), grid.point("3/B")
    away = (x + w // 2, y + 20)
    u.click_text("倒角")
    u.wait_text("刷新列表")
    u.click_text("放置")
    steps.wait_first_prompt(u, "指定位置点", away, (x + w // 3, y + h // 3))
    # While the pointer goes from the first point towards the next, the slope edge to be shows
    # as a band of the template's 400 + 400 = 800 mm on the left of the line, above axis B;
    # the first two thirds of the way are looked at, clear of the pointer and its prompt.
    band = max(4, (b[0] - a[0]) * 800 // 3000)
    strip = (a[0] + 5, a[0] + (b[0] - a[0]) * 2 // 3, a[1] - band + 3, a[1] - 3)
    before = u.shot()
    click(u, a, True)
    steps.wait_prompt(u, "指定位置点", away)
    u.move(*b)
    u.wait_for("the slope edge's band above axis B",
               lambda s: _changed(before, s, *strip) > (strip[1] - strip[0]) * 2)
    u.shot(keep_as="chamfer-band")
    click(u, b, True)
    u.move(*away)
    time.sleep(1)
    u.press(button=3)
    # The command places the edge and asks for the next line; a right button that comes
    # before it asks is not seen, so it is pressed again until the prompt is gone.
    for _ in range(5):
        time.sleep(2)
        u.move(x + w // 3, y + h // 3)
        time.sleep(1)
        u.move(*away)
        u.press(button=3)
        time.sleep(1)
        if not u.find_text("指定位置点", size=steps.PROMPT_SIZE):
            break
    u.wait_no_text("指定位置点", size=steps.PROMPT_SIZE)
    off = max(4, (b[0] - a[0]) * 200 // 3000)  # the axes lie 3000 apart
    middle = (a[0] + b[0]) // 2
    for dy in (-off, off):
        u.click(middle, a[1] + dy)
        try:
            u.wait_text("基础倒角", region=PROPERTY_PANE, timeout=6)
        except steps.ScenarioError:
            u.move(*away)
            u.key("Escape")
            time.sleep(1)
            continue
        u.shot(keep_as="chamfer-picked")
        # Its 高 typed as 20, below the row's 50～10000, is held at 50 without a word.
        type_chamfer_height(u, window, "20", "50")
        screen = u.shot()
        steps.expect(not u.find_text("不在", screen=screen, region=(0, screen.height - 40, screen.width, 40)),
                     "nothing said on the prompt line of the height typed")
        return True
    raise steps.ScenarioError("no slope edge beside axis B between 2 and 3")


def type_chamfer_height(u, window, text, shown):
    """The selected edge's row 高 typed over and Return; the row then shows `shown`; then
    Escape. The names 顶标高(m) and 底标高(m) above it hold a 高 too: the row's own name is the
    one at the name column's left."""
    x, y, w, h = steps.view_region(u, window)
    u.wait_text("斜宽", region=PROPERTY_PANE)
    row = min(u.find_text("高", region=PROPERTY_PANE, every=True), key=lambda b: b.x)
    u.click(PROPERTY_PANE[0] + PROPERTY_PANE[2] * 3 // 4, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)
    u.key("Return")
    time.sleep(1)
    # The row right of its name, the value column starting near the pane's middle.
    value = (PROPERTY_PANE[0] + PROPERTY_PANE[2] // 3, row.y - 4, PROPERTY_PANE[2] * 2 // 3, row.height + 8)
    u.wait_text(shown, region=value)
    u.shot(keep_as="chamfer-height-" + text)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("基础倒角", region=PROPERTY_PANE)


def pier_turned_by_typed_angle(u, window):
    """The 下柱墩 page's "放置", F1 for 【旋转】, the point 5/B picked and "45度" typed at
    "输入角度/指定插入点": the command takes the number the text begins with as degrees and
    places the page's 3000 x 3000 pier with its insertion corner on 5/B, turned by 45°, then
    asks for the next point in 【正常】 again, which Escape ends. Turned, the pier is a diamond standing on its
    corner: its edge from the corner up to the left crosses the place 0.35 of an axis spacing
    left of and above the point (or, turned the other way, right of and below it), where the
    unturned pier has nothing; and the unturned pier's right side, an axis spacing right of the
    point, stays empty."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    p = grid.point("5/B")
    s = grid.point("6/B")[0] - p[0]  # the axes lie 3000 apart: the pier's side
    away = (x + w // 2, y + 20)
    u.move(*away)
    time.sleep(1)
    before = u.shot()
    u.click_text("下柱墩")
    both = u.wait_text("对角放置")
    place = [b for b in u.find_text("放置", every=True) if b.x + b.width < both.x + both.width // 2]
    steps.expect(place, "the button 放置 left of 对角放置")
    u.click(*min(place, key=lambda b: b.x).centre)
    steps.wait_first_prompt(u, "指定点【正常】", away, (x + w // 3, y + h // 3))
    u.key("F1")
    steps.wait_prompt(u, "指定点【旋转】", away)
    steps.click_snapped(u, p)
    steps.wait_prompt(u, "输入角度/指定插入点", away)
    # The driver types ASCII; 度 (U+5EA6) goes as its own key, which the X server maps for it.
    u.type("45")
    u.key("U5EA6")
    u.key("Return")
    # The next pier starts unturned, the mode back to 【正常】.
    steps.wait_prompt(u, "指定点【正常】", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定点", size=steps.PROMPT_SIZE)
    time.sleep(1)
    after = u.shot()
    half = max(3, s // 12)
    def box(dx, dy):  # dx right, dy up, in axis spacings
        cx, cy = p[0] + int(dx * s), p[1] - int(dy * s)
        return (cx - half, cx + half, cy - half, cy + half)
    left_up = _changed(before, after, *box(-0.354, 0.354))
    right_down = _changed(before, after, *box(0.354, -0.354))
    square_side = _changed(before, after, *box(1.05, 0.5))
    steps.expect(max(left_up, right_down) > half, "the turned pier's edge: %d above left, %d below right"
                 % (left_up, right_down))
    steps.expect(square_side <= half // 2, "the unturned pier's right side shows: %d" % square_side)
    return left_up, right_down, square_side


def click(u, point, snapped):
    if snapped:
        steps.click_snapped(u, point)
    else:
        u.move(*point)
        time.sleep(0.5)
        u.press()
