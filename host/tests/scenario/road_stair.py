"""The stair's road: a new project, 1层 made current, an axis grid, the family "楼梯" and its
"双跑楼梯", whose prompts take the stair's first corner at the axis point 1/A and, after a
space that turns the run along x, its second corner at 2/B. The stair is drawn in plan: its
outline and its flights' tread lines, white, fill the box of the two corners. In the formwork
edition a stair's formwork is computed (road_stair_formwork works it out by hand and reads it
from the report); its bars, as every member's, are not.
"跑道反向" over the stair (its prompt "选择楼梯", a box around it, a right click) mirrors it across
its run: the same rectangle, its two flights in each other's column, so the plan changes inside
the box; a second "跑道反向" gives back the plan as it was placed. "平台交换" does the same across
the run's middle: the landings change ends, and a second one brings them back.
Then a double click on the stair opens its editor "楼梯编辑", which draws the flights' detail: TD1
in brown rising to the right, TD2 in blue coming back. "梯段类型" → "CTa" with TD1 picked (the
prompt "选择梯段", a click on TD1, a right click) cuts TD1's low end flat and gives it a landing
at its top: its brown outline is drawn anew (its run grows from 1100 to 1249, worked in the
flight-type unit test; the canvas's small digits are beyond the text finder). Its "梯段" goes from 2 to 4 (typed in the
field): the view is fitted again, so that the two new flights show above the first two, a second
blue flight among them, and nothing climbs off the canvas. Closing the form asks "保存修改？"
(caption "楼梯"), answered Yes. Before that the editor's "标注" (the ruler picture after "镜像")
asks "指定第1点" on the canvas; "0,0" typed there is no point: the command ends, and no
"指定第2点" follows.
"""

import time

import road_secondary_wall
import road_typed_points
import steps

PROJECT = "新工程"
FLOOR = "1层"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid, before = road.step("stair", place_stair, u, window, "1/A", "2/B")
    after = white_in_box(u.shot(keep_as="stair"), grid.box("1/A", "2/B"))
    steps.expect(after > before + 300, "the stair's lines between 1/A and 2/B: %d white pixels, %d before" %
                 (after, before))
    for caption in ("跑道反向", "平台交换"):
        road.step("mirrored-" + caption, mirror_twice, u, window, grid, caption, "1/A", "2/B")
    form = road.step("stair-editor", open_stair_editor, u, grid, "1/A", "2/B")
    bands, clear = flight_bands(u.shot(), form)
    steps.expect(bands == 1 and clear, "the editor shows one falling (blue) flight, on the canvas: %d, %s" %
                 (bands, clear))
    road.step("flight-type", choose_flight_type, u, form, "CTa")
    road.step("four-flights", choose_flight_count, u, "4")
    bands, clear = wait_flight_bands(u, form, 2)
    steps.expect(bands == 2 and clear, "after 梯段 4 two blue flights, none off the canvas: %d, %s" % (bands, clear))
    road.step("measure-typed", measure_ended_by_typed_text, u)
    road.step("stair-editor-closed", close_stair_editor, u, road.window_manager)
    steps.quit_without_saving(road, window)


EDITOR = "楼梯编辑"


def open_stair_editor(u, grid, first, second):
    """A double click on the stair's first flight, a quarter of the way across and along."""
    (x0, y0), (x1, y1) = grid.point(first), grid.point(second)
    u.click(x0 + (x1 - x0) // 4, y0 + (y1 - y0) // 4, double=True)
    place = u.wait_placed(u.wait_window(EDITOR))
    u.shot(keep_as="stair-editor")
    return place


def measure_ended_by_typed_text(u):
    """"标注", then "0,0" typed at "指定第1点" and Return: the command ends there."""
    x, y, w, h = u.wait_placed(u.wait_window(EDITOR))
    mirror = u.wait_text("镜像", region=(x, y, w, 80))
    band = (mirror.x + mirror.width, mirror.y - 6, 120, mirror.height + 12)
    u.click(*u.wait_for("the dimension button", lambda s: road_secondary_wall._ruler(s, band)))
    away = (x + w // 2, y + 45 * h // 100)
    steps.wait_prompt(u, "指定第1点", away)
    u.type("0,0")
    u.key("Return")
    road_typed_points.expect_ended(u, "指定第1点", away)
    steps.expect(not u.find_text("指定第2点", size=steps.PROMPT_SIZE),
                 "the typed 0,0 was taken as the first point")


def choose_flight_count(u, count):
    """The field of "梯段": a click opens its editor with the text selected, the count typed over
    it and Return."""
    form = u.wait_placed(u.wait_window(EDITOR))
    x, y, w, h = form
    bar = (x, y, w, 80)
    label = u.wait_text("梯段", region=bar)
    # The field, 24 pixels wide at 96 dpi, follows the label; its text is left of the arrow.
    u.click(label.x + label.width + 10, label.y + label.height // 2)
    u.type(count)
    u.key("Return")
    u.move(x + w // 2, y + h // 2)


def choose_flight_type(u, form, kind):
    """"梯段类型" opened and `kind` clicked in its list; at "选择梯段" a click on TD1 (the first
    band of brown from the top: TD2 above it is blue, the landing plan lies below it) and a right
    click end the pick. TD1's brown outline then changes."""
    x, y, w, h = form
    bar = (x, y, w, 80)
    u.click_text("梯段类型", region=bar)
    u.click_text(kind, region=(x, y + 30, w, 360))
    screen = u.shot()
    canvas = (x + 8, y + 80, w - 16, h - 110)
    rows = [row for row in range(canvas[1], canvas[1] + canvas[3], 2)
            if any(_brown(screen.pixel(col, row)) for col in range(canvas[0], canvas[0] + canvas[2], 2))]
    steps.expect(rows, "TD1 in brown on the editor's canvas")
    band = [rows[0]]
    for row in rows[1:]:
        if row - band[-1] > 20:
            break
        band.append(row)
    # Halfway up TD1's own band, its rightmost brown: a step's edge, clear of TD2 and the landing.
    middle = band[len(band) // 2]
    col = max(c for c in range(canvas[0], canvas[0] + canvas[2]) if _brown(screen.pixel(c, middle)))
    u.click(col, middle)
    u.click(x + w // 2, y + h - 60, button=3)
    u.move(x + w // 2, y + h // 2)
    before = set(brown_pixels(screen, canvas, band))
    changed = u.wait_for("TD1 drawn as " + kind, lambda s: len(before ^ set(brown_pixels(s, canvas, band))) > 100 or None,
                         timeout=10)
    u.shot(keep_as="stair-editor-" + kind)
    return changed


def brown_pixels(screen, canvas, band):
    """The brown pixels of the rows of TD1's band."""
    return [(col, row) for row in range(band[0], band[-1] + 1)
            for col in range(canvas[0], canvas[0] + canvas[2]) if _brown(screen.pixel(col, row))]


def close_stair_editor(u, window_manager):
    window = u.wait_window(EDITOR)
    if window_manager:
        u.activate(window)
        u.key("alt+F4")
    else:
        x, y, w, _ = u.geometry(window)
        u.click(x + w - 12, y + 11)
    steps.answer_message(u, "楼梯", "是")
    u.wait_window_gone(EDITOR)


def place_stair(u, window, first, second):
    """The stair panel's "双跑楼梯": the first corner, a space (the run along x), the second corner."""
    steps.member_family(u, "楼梯")
    region = steps.view_region(u, window)
    u.click_text("双跑楼梯", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "指定楼梯第一个角点", away)
    # The command keeps the view, which may show part of the floor: the whole floor is shown
    # (the prompt stays) and the grid taken once the view has settled.
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    before = white_in_box(u.shot(), grid.box(first, second))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定楼梯第二个角点", away)
    u.key("space")
    steps.click_snapped(u, grid.point(second))
    u.move(*away)
    u.wait_no_text("指定楼梯第二个角点", size=steps.PROMPT_SIZE)
    return grid, before


def _blue(p):
    """The colour of a flight drawn running to the left (0x3282f6)."""
    r, g, b = p
    return b > 180 and r < 110 and 90 < g < 180


def _brown(p):
    """The colour of a flight drawn running to the right (0x9e4f17)."""
    r, g, b = p
    return r > 120 and 45 < g < 115 and b < 70


def flight_bands(screen, form):
    """In the editor's canvas (the black below its toolbar): how many bands of rows, apart by
    more than 20 rows, hold blue flight pixels, and whether the flights keep clear of the
    canvas's top and bottom rows (a flight that climbs off the view touches its edge)."""
    x, y, w, h = form
    middle = x + w // 2
    top = next((row for row in range(y + 30, y + h) if screen.pixel(middle, row) == (0, 0, 0) and
                screen.pixel(middle + 40, row) == (0, 0, 0)), None)
    if top is None:
        return 0, False
    bottom = y + h - 8
    rows = []
    coloured_edge = False
    for row in range(top, bottom, 2):
        blue = False
        for col in range(x + 8, x + w - 8, 2):
            p = screen.pixel(col, row)
            if _blue(p):
                blue = True
            if (row < top + 4 or row >= bottom - 4) and (_blue(p) or _brown(p)):
                coloured_edge = True
        if blue:
            rows.append(row)
    bands = 0
    last = None
    for row in rows:
        if last is None or row - last > 20:
            bands += 1
        last = row
    return bands, not coloured_edge


def wait_flight_bands(u, form, wanted, timeout=10):
    """flight_bands once the canvas shows the wanted count (it repaints after the count
    change), or as it stands when the time is up."""
    end = time.time() + timeout
    while True:
        found = flight_bands(u.shot(keep_as="stair-editor-four"), form)
        if found == (wanted, True) or time.time() > end:
            return found
        time.sleep(0.3)


def mirror_twice(u, window, grid, caption, first, second):
    """The stair panel's `caption` run twice over the stair: the first changes the plan in the box
    of the two corners while keeping about as many lines, the second gives the placed plan back."""
    box = grid.box(first, second)
    placed = white_pixels(u.shot(), box)
    mirror_stair(u, window, grid, caption, first, second)
    mirrored = u.wait_for("the stair's plan changed by %s" % caption,
                          lambda s: (lambda w: w if len(w ^ placed) > 100 else None)(white_pixels(s, box)))
    u.shot(keep_as="stair-" + ("run-reversed" if caption == "跑道反向" else "landings-swapped"))
    steps.expect(abs(len(mirrored) - len(placed)) < len(placed) // 5,
                 "after %s the stair keeps its rectangle and lines: %d white pixels, %d before" %
                 (caption, len(mirrored), len(placed)))
    mirror_stair(u, window, grid, caption, first, second)
    back = u.wait_for("the stair's plan back after a second %s" % caption,
                      lambda s: (lambda w: w if len(w ^ placed) < 20 else None)(white_pixels(s, box)))
    steps.expect(len(back ^ placed) < 20, "a second %s gives the placed plan back" % caption)


def mirror_stair(u, window, grid, caption, first, second):
    """The stair panel's `caption`, the stair picked by a box a little wider than it (its name
    stands left of its first corner) and a right click."""
    region = steps.view_region(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.ribbon_button(u, caption, panel="楼梯")
    steps.wait_prompt(u, "选择楼梯", away)
    (x0, y0), (x1, y1) = grid.box(first, second, margin=120)
    steps.drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    u.move(*away)
    u.wait_no_text("选择楼梯", size=steps.PROMPT_SIZE)


def white_pixels(screen, box):
    """The white pixels inside the box, a few pixels clear of its axis lines, as a set."""
    (x0, y0), (x1, y1) = box
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    found = set()
    for y in range(top + 4, bottom - 3):
        for x in range(left + 4, right - 3):
            r, g, b = screen.pixel(x, y)
            if r > 200 and g > 200 and b > 200:
                found.add((x, y))
    return found


def white_in_box(screen, box):
    """The number of white pixels inside the box, a few pixels clear of its axis lines."""
    return len(white_pixels(screen, box))
