"""The ramp slab's road: a new project, 1层 made current, an axis grid, the family "基础" and
its "坡道板" (folded into the panel button "坡道" on a narrow screen), whose point prompt takes
the axis points 1/A, 3/A, 3/B and 1/B and then a right click: the ramp PDB_1 is drawn as a
translucent white outline over the box 1/A-3/B. Then "绘制坡度线": its start at the middle of
the outline's left side (halfway from 1/A to 1/B), its next point at the middle of the right
side, and a right click: the ramp gets its slope line, drawn as a blue line across, and its
one piece shaded in the ramp's cyan, with the elevation 6.000 (the floor's top) at both ends.
The elevation text at the line's start is typed over in place, read as the ramp reads it, the
number at its front in metres, without a word: "abc" is no number, 0, and the text turns to
0.000 (the datum); "5.5ab" is 5.5 m and the text turns again, to 5.500; the prompt line names
neither (it once refused both).
Then a grip edit: a click inside the ramp selects it and shows its grips, a click on the grip
in the middle of its bottom edge (on 2/A) picks that grip, and a click half a bay below puts it
down: the bottom edge becomes an arc through that point, and the shaded piece follows it below
axis A.
"""

import time

import road_values_rows
import steps

PROJECT = "新工程"
FLOOR = "1层"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid, before = road.step("ramp", place_ramp, u, window, ["1/A", "3/A", "3/B", "1/B"])
    shot = u.shot(keep_as="ramp")
    grey = count_in_box(shot, grid.box("1/A", "3/B"), is_translucent_white)
    steps.expect(grey > before[0] + 300, "the ramp's translucent outline: %d grey pixels, %d before" % (grey, before[0]))
    road.step("slope-line", draw_slope_line, u, window, grid)
    shot = u.shot(keep_as="slope_line")
    # The line is one pixel wide: every row is looked at.
    blue = count_in_box(shot, grid.box("1/A", "3/B"), is_blue, step=1)
    shaded = count_in_box(shot, grid.box("1/A", "3/B"), is_cyan_shade)
    steps.expect(blue > 40, "the slope line: %d blue pixels" % blue)
    steps.expect(shaded > 300, "the ramp's piece shaded: %d pixels" % shaded)
    road.step("level-typed", type_start_level, u, window, grid)
    bulge_box = below_bottom_edge(grid)
    before = count_in_box(shot, bulge_box, is_cyan_shade)
    road.step("bent-edge", bend_bottom_edge, u, grid)
    shot = u.shot(keep_as="bent_edge")
    after = count_in_box(shot, bulge_box, is_cyan_shade)
    steps.expect(after > before + 100, "the bent edge's shading below axis A: %d pixels, %d before" % (after, before))
    steps.quit_without_saving(road, window)


def place_ramp(u, window, corners):
    """"坡道板": a click on each corner, a right click."""
    steps.member_family(u, "基础")
    region = steps.view_region(u, window)
    steps.ribbon_button(u, "坡道板", panel="坡道")
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "指定坡道轮廓点", away)
    grid = steps.whole_grid(u, region)
    screen = u.shot()
    before = (count_in_box(screen, grid.box(corners[0], corners[2]), is_translucent_white),)
    for corner in corners:
        steps.click_snapped(u, grid.point(corner))
    u.click(*away, button=3)
    u.wait_no_text("指定坡道轮廓点", size=steps.PROMPT_SIZE)
    return grid, before


def draw_slope_line(u, window, grid):
    """"绘制坡度线": the middles of the left and right sides, then a right click."""
    region = steps.view_region(u, window)
    steps.ribbon_button(u, "绘制坡度线", panel="坡道")
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "指定坡道中心线起点", away)
    (x1, ya), (x3, yb) = grid.point("1/A"), grid.point("3/B")
    middle = (ya + yb) // 2
    u.click(x1, middle)
    steps.wait_prompt(u, "指定坡道中心线下一点", away)
    # The ramp is found under the cursor on the way to the second point.
    u.move((x1 + x3) // 2, middle)
    u.move(x3, middle)
    u.click(x3, middle)
    steps.wait_prompt(u, "指定坡道中心线下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定坡道中心线下一点", size=steps.PROMPT_SIZE)


def type_start_level(u, window, grid):
    """The elevation text 6.000 at the slope line's start typed over in place: "abc" turns it to
    0.000 and "5.5ab" to 5.500, each edit ended and the ramp then let go by Escape; the text's
    pixels change with each, and the prompt line says nothing of either."""
    (x1, ya), (x2, _), (_, yb) = grid.point("1/A"), grid.point("2/A"), grid.point("1/B")
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    # The text stands centred on the line's start, 200 mm high: a click 200 mm to its right
    # falls inside it, clear of the outline's side and of the grip that a selected ramp shows
    # on the line's start.
    middle = (ya + yb) // 2
    at = (x1 + max(2, (x2 - x1) * 200 // 3000), middle)
    # The text's box: five characters of 200 mm at 0.7 width, some 800 mm across.
    half = max(12, (x2 - x1) * 450 // 3000)
    box = (x1 - half, middle - max(8, (x2 - x1) * 160 // 3000), 2 * half, 2 * max(8, (x2 - x1) * 160 // 3000))
    shown = light_pixels(u.shot(), box)
    for typed in ("abc", "5.5ab"):
        road_values_rows.type_in_place(u, window, at, typed, "level-" + typed)
        # The edit leaves the ramp selected: Escape clears it, as before the first edit.
        u.key("Escape")
        u.move(*away)
        before = shown
        shown = u.wait_for("the start's level redrawn after %s" % typed,
                           lambda s: (lambda now: now if len(now ^ before) > 8 else None)(light_pixels(s, box)),
                           timeout=20)
        screen = u.shot(keep_as="level-" + typed + "-taken")
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not u.find_text("标高(m)", screen=screen, region=status),
                     "the prompt line names no level after %s" % typed)


def light_pixels(screen, box):
    """The white (text) pixels inside the box, as positions."""
    x0, y0, w, h = box
    return {(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w) if min(screen.pixel(x, y)) > 200}


def below_bottom_edge(grid):
    """A box under the middle of axis A, a third of a bay deep: inside the arc of the bent edge."""
    (x1, ya), (x3, yb) = grid.point("1/A"), grid.point("3/B")
    x2 = (x1 + x3) // 2
    depth = (ya - yb) // 3
    return (x2 - depth, ya + 2), (x2 + depth, ya + depth)


def bend_bottom_edge(u, grid):
    """Selects the ramp by a click inside it, picks the grip on its bottom edge's middle and
    puts it down half a bay below; Escape then clears the selection."""
    (x1, ya), (x3, yb) = grid.point("1/A"), grid.point("3/B")
    x2 = (x1 + x3) // 2
    u.click((x1 + x2) // 2, (ya + 3 * yb) // 4)
    time.sleep(1.0)
    u.click(x2, ya)
    time.sleep(0.5)
    down = ya + (ya - yb) // 2
    u.move(x2, (ya + down) // 2)
    u.click(x2, down)
    time.sleep(1.0)
    u.key("Escape")
    time.sleep(0.5)


def count_in_box(screen, box, test, step=2):
    """Every other pixel of every other row (every row with step 1) inside the box, a few
    pixels clear of its axis lines, that passes the test."""
    (x0, y0), (x1, y1) = box
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    count = 0
    for y in range(top + 4, bottom - 3, step):
        for x in range(left + 4, right - 3, 2):
            count += test(screen.pixel(x, y))
    return count


def is_translucent_white(p):
    r, g, b = p
    return max(r, g, b) - min(r, g, b) < 12 and 25 < r < 120


def is_blue(p):
    r, g, b = p
    return b > 150 and r < 90 and g < 90


def is_cyan_shade(p):
    r, g, b = p
    return g > r + 15 and b > r + 15 and abs(g - b) < 30
