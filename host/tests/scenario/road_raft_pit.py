"""The raft, sump pit and pier road: a new project, 1层 made current and the standard axis grid
(its lines 3000 apart: x 0 to 15000, y 0 to 6000 from its insertion point). "放置轴网" takes
no spacings, so "偏移轴线" adds the lines the members need, each picked line offset by a typed
distance toward the pointer: x 10000, 6400 and 8400, y 8000 and 4000. On the panel
"基础筏板" the 板厚 500 and "对角线" over the intersections x 0/y 8000 and x 10000/y 0 draw
the raft B1, 10000 × 8000 × 500; on the 集水坑 page (坑深 1500 and 角度 45 as they stand)
"对角线" over x 6400/y 4000 and x 8400/y 3000 draws the pit JSK1, 2000 × 1000, inside it; a
click in its opening selects it, and its 坑深 typed over in the property pane as the row reads
it, the number the text begins with held to 100～65000 without a word: "abc" gives 100 and
70000 gives 65000, each followed by the panel's member list ("JSK1 1500" after the drawing),
and 1000 is taken, which the quantities below are worked from; its 起坡偏移, the raft's 500,
typed over as 12x is 20 (a leading number below 20 is the least offset) and then 500 again; on
the 下柱墩 page "放置" puts the page's pier 柱墩-1 (3000 × 3000, 300 under the raft, slopes of
300) by its centre on x 3000/y 3000. "计算模型" builds the floor's model ("模型已生成"),
"整层三维" shows it, and "计算模板" over the whole view; the floor's reports 模板量 and 砼量,
each exported, list B1, JSK1 and 柱墩-1 with the formwork and the concrete their model faces
give. Before the 3D look, "打印图纸" over a range just round the raft prints the floor's
drawing on the PDF printer: the printed sheet shows the pit's symbol and texts inside its
opening, the raft's name and the pier's hips, and leaves the raft blank elsewhere.

The pier reaches 1800 round its centre at the raft's underside (x and y 1200 to 4800); the
pit's slab grows 1500 round its opening there (x 4900 to 9900, y 1500 to 5500): the two keep
100 apart and both stay inside the raft, so no face of one touches another member's side.

Worked by hand from the members' model faces and their formwork flags (downward and side
faces are formwork less what lies against them, upward faces none; GB 50854 measures the
formwork by the area the concrete bears on it, and a face against another member's concrete
gets none):
- B1, 10 × 8 × 0.5: its underside 10 × 8 less the pit's opening 2 × 1 = 78.0, less where it
  rests on the pier's top (3.6 × 3.6 = 12.96) and on the pit's slab (its top at the raft's
  underside, 5 × 4 less the opening, 18.0): 47.04 m²; its outer sides 2 × (10 + 8) × 0.5 =
  18.0 m²; the pit's walls through the raft 2 × (2 + 1) × 0.5 = 3.0 m²; its top none:
  68.04 m². Concrete 10 × 8 × 0.5 less 2 × 1 × 0.5 = 39.0 m³.
- JSK1: the cavity runs 1000 down from the raft's top, the pit's slab (the raft's 500) below
  it: the slab's underside is the opening grown by the offset 500, 3 × 2 = 6.0 m²; its slopes
  at 45° rise 1000 to the raft's underside, where the outline is 5 × 4, slant 1.0 × √2 =
  1.41421: 2 × (3 + 5) / 2 × 1.41421 + 2 × (2 + 4) / 2 × 1.41421 = 19.799 m²; the cavity's walls
  below the raft 2 × (2 + 1) × 0.5 = 3.0 m²: 28.799 m². Concrete: the frustum 1.0 / 6 × (6 +
  20 + 4 × (4 × 3)) = 12.333 less the cavity below the raft 2 × 1 × 0.5 = 11.333 m³.
- 柱墩-1: its foot 3.0 × 3.0 = 9.0 m²; four slopes rising 300 over a run of 300, each a
  trapezoid of 3.0 at the foot and 3.6 at the raft, slant 0.3 × √2 = 0.42426: (3.0 + 3.6) / 2
  × 0.42426 = 1.400 m² each; its top against the raft none: 9.0 + 4 × 1.400 = 14.6 m².
  Concrete 0.3 / 6 × (9.0 + 12.96 + 4 × 3.3 × 3.3) = 3.276 m³.

Then the pit picked again: its 起坡角度 typed over, "abc" (no number, as 0) gives 90, 45 brings
the page's angle back, and 60 is taken; "计算模板" once more gives JSK1 the faces of the steeper slopes, and one "撤销" brings
45 back in the pane; "计算模板" then gives JSK1 its 45° figures again and the pit is drawn as
before the edit. Worked by hand at 60°, the rest as
above (the foot 3 × 2 and the rise of 1000 follow from the opening, the offset and the depth,
not from the angle): each slope runs 1000 / tan 60° = 577.35 mm, set out to the whole
millimetre, 577; the outline at the raft's underside is (3 + 2 × 0.577) × (2 + 2 × 0.577) =
4.154 × 3.154; the slant is √(1.0² + 0.577²) = 1.15453; the four slopes 2 × (3 + 4.154) / 2
× 1.15453 + 2 × (2 + 3.154) / 2 × 1.15453 = 12.308 × 1.15453 = 14.210 m²; with the slab's
underside 6.0 and the cavity's walls below the raft 3.0: 23.210 m². Concrete: the frustum
1.0 / 6 × (6 + 4.154 × 3.154 + 4 × (3.577 × 2.577)) = 1.0 / 6 × (6 + 13.102 + 36.872) = 9.329
less the cavity below the raft 1.0 = 8.329 m³. 柱墩-1 keeps its figures; B1 rests on the
steeper pit's smaller slab, 4.154 × 3.154 less the opening = 11.102 m²: 78.0 − 12.96 − 11.102
+ 18.0 + 3.0 = 74.938 m², its concrete 39.0 m³ as before.

At the road's end the pit's drawn depth is double clicked and typed over in the view, close
under the point it shares with the name: 1200 becomes the pit's 坑深 and its 编号 stays JSK1.
The raft's thickness typed over in the view as 30000 is held at 20000 without a word (the row
then shows 20000); the raft picked in its fill, its 顶标高(m) "abc3", whose offset begins with no
number, is 随层, nothing said, and "-200" is 200 mm: "-0.200(2.800)".
"""

import os
import subprocess
import time

import scenario_user
import steps
import road_raft
import road_raft_formwork
import road_strip_footing
import road_values
import road_values_rows

PROJECT = "新工程"
FLOOR = "1层"
# The standard grid's lines from its insertion point, in mm.
GRID_X = [0, 3000, 6000, 9000, 12000, 15000]
GRID_Y = [0, 3000, 6000]
# (a line of the grid, its direction "x" for the lines across x, the distance, the side) for
# each offset: the new line lies at line + side × distance.
OFFSETS = [("x", 0, 10000, +1), ("y", 0, 8000, +1), ("x", 6000, 400, +1), ("x", 9000, 600, -1),
           ("y", 3000, 1000, +1)]
RAFT = ((0, 8000), (10000, 0))
PIT = ((6400, 4000), (8400, 3000))
PIER_AT = (3000, 3000)
RAFT_THICKNESS = "500"
# The pit is drawn with the page's 坑深 and then takes its own in the property pane.
PAGE_DEPTH = "1500"
PIT_DEPTH = "1000"
# The row holds a depth to 100～65000: a text without a number is 100.
LEAST_DEPTH = "100"
MOST_DEPTH = "65000"
PAGE_ANGLE = "45"
# A text without a number is an angle of 0, which the row takes as 90.
UPRIGHT_ANGLE = "90"
PIT_ANGLE = "60"
# The depth typed over the drawn depth text at the road's end.
IN_PLACE_DEPTH = "1200"
# The raft's top typed last: a whole number of 10 or more is millimetres, 200 under the
# floor's top.
RAFT_TOP_TYPED = "-200"
RAFT_TOP_SHOWN = "-0.200"

# The printed range: picked this many pixels outside the raft's corners, far from every
# snap, so that the raft's edges and the axis lines on them print whole inside the range.
PRINT_MARGIN = 30
# The printer that writes a PDF file, which every machine has.
PDF_PRINTER = "Quarnel PDF"
# What the printed sheet shows: (what, plan box x0, y0, x1, y1 in mm, least and most dark
# pixels in it). Each box keeps 50 mm or more from every line that is not its member's own.
SHEET_LOOKS = [
    # The pit's opening 6400-8400 by 3000-4000 less a tenth round it (the axis lines lie on
    # its edges): its symbol crosses it and its name and depth stand at its centre.
    ("the pit's symbol and texts inside its opening", (6600, 3100, 8200, 3900), 40, None),
    # The raft's name "B1", 300 high, centred above its label point, the middle of its box
    # (5000, 4000); the box holds its right half, right of the pit slab's edge at x 4900.
    ("the raft's name", (4960, 4060, 5220, 4260), 10, None),
    # The pier's hip at its corner: the foot 1500, the slope of 300 at 45° reaching the raft's
    # underside at 1200, so the line runs from (1500, 1500) to (1200, 1200).
    ("the pier's hip at its corner", (1250, 1250, 1450, 1450), 10, None),
    # Between the lines y 6000 and 8000 and x 6400 and 8400, above the pit's slab (to 5500):
    # nothing of any member.
    ("the raft is blank", (6600, 6600, 8200, 7400), None, 4),
]

# The expected rows: (label, formwork m², concrete m³), worked above.
EXPECTED = [("B1", 68.04, 39.0), ("JSK1", 28.799, 11.333), ("柱墩-1", 14.6, 3.276)]
# The same with the pit's slopes at 60°, worked above.
EXPECTED_STEEP = [("B1", 74.938, 39.0), ("JSK1", 23.210, 8.329), ("柱墩-1", 14.6, 3.276)]


class PlanGrid:
    """The axis lines seen on the screen, named by their plan positions in mm."""

    def __init__(self, seen, xs, ys):
        steps.expect(len(seen.columns) == len(xs) and len(seen.rows) == len(ys),
                     "axis lines on the screen: columns %r rows %r, not %d by %d" % (seen.columns, seen.rows,
                                                                                    len(xs), len(ys)))
        self.x = dict(zip(sorted(xs), seen.columns))
        self.y = dict(zip(sorted(ys), seen.rows))  # rows run bottom to top, as the plan's y

    def point(self, at):
        return self.x[at[0]], self.y[at[1]]


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    xs, ys = list(GRID_X), list(GRID_Y)
    grid = None
    for n, (axis, line, distance, side) in enumerate(OFFSETS):
        grid = road.step("offset-%d" % n, offset_line, u, window, xs, ys, axis, line, distance, side)
        (xs if axis == "x" else ys).append(line + side * distance)
    u.shot(keep_as="grid")
    road.step("raft-panel", road_raft.open_raft_panel, u, window)
    road.step("raft-thickness", type_on_panel, u, window, "板厚", RAFT_THICKNESS, "标高")
    # The panel took the right of the window: the lines lie elsewhere now. The raft then
    # covers them, so this look serves the pit and the pier too.
    grid = road.step("grid-beside-panel", seen_grid, u, window, xs, ys)
    road.step("raft", road_raft.draw_raft, u, window, lambda g: (grid.point(RAFT[0]), grid.point(RAFT[1])),
              snapped=True)
    road.step("pit", draw_pit, u, window, grid)
    u.shot(keep_as="pit")
    listed = road.step("pit-listed", pit_list_line, u, window)
    road.step("pit-depth-no-number", type_pit_depth, u, window, grid, "abc", LEAST_DEPTH)
    road.step("pit-list-follows-least", expect_pit_list_line, u, window, listed, False)
    road.step("pit-depth-beyond", type_pit_depth, u, window, grid, "70000", MOST_DEPTH)
    road.step("pit-depth-typed", type_pit_depth, u, window, grid, PIT_DEPTH, PIT_DEPTH)
    road.step("pit-list-follows", expect_pit_list_line, u, window, listed, False)
    road.step("pit-offset-least", type_pit_offset, u, window, grid)
    road.step("pier", road_raft_formwork.place_pier, u, window, grid.point(PIER_AT))
    u.shot(keep_as="pier")
    road.step("model", road_raft_formwork.build_model, u, window)
    sheet = road.path("out", "raft_pit_sheet.pdf")
    road.step("print-sheet", print_drawing, road, window, grid, sheet)
    road.step("printed-sheet", check_printed_sheet, sheet, road.path("out", "raft_pit_sheet"), xs, ys)
    road.step("model-3d", road_raft_formwork.show_model_3d, u, window)
    u.shot(keep_as="model-3d")
    road.step("model-3d-closed", road_strip_footing.close_floor_3d, u)
    road.step("formwork", road_raft_formwork.compute_formwork, u, window)
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    u.shot(keep_as="report")
    formwork = road.path("out", "raft_pit_formwork.xlsx")
    road.step("export", steps.export_report, u, report, formwork)
    road.step("report-concrete", show_concrete, u, report)
    u.shot(keep_as="report-concrete")
    concrete = road.path("out", "raft_pit_concrete.xlsx")
    road.step("export-concrete", steps.export_report, u, report, concrete)
    check(read_rows(formwork), read_rows(concrete))
    road.step("report-closed", steps.close_report, u, report)
    # The 3D look closed the side panel: the view took the window's width and the lines
    # stand elsewhere again, seen where they run past the raft.
    grid = road.step("grid-whole-view", fitted_grid, u, window, xs, ys)
    drawn = road.step("pit-drawn", pit_look, u, window, grid)
    road.step("pit-angle-no-number", type_pit_angle, u, window, grid, "abc", UPRIGHT_ANGLE)
    road.step("pit-angle-back", type_pit_angle, u, window, grid, PAGE_ANGLE, PAGE_ANGLE)
    road.step("pit-angle-typed", type_pit_angle, u, window, grid, PIT_ANGLE, PIT_ANGLE)
    road.step("steep-quantities", quantities, road, window, "steep", EXPECTED_STEEP)
    road.step("pit-drawing-follows", expect_pit_look, u, window, grid, drawn, False)
    road.step("pit-angle-undone", undo_pit_angle, u, window, grid)
    # The undone pit's faces were those of the 60° pit: "计算模板" builds them again at 45°.
    road.step("undone-quantities", quantities, road, window, "undone", EXPECTED)
    road.step("pit-drawing-back", expect_pit_look, u, window, grid, drawn, True)
    road.step("pit-depth-in-place", type_pit_depth_in_place, u, window, grid)
    road.step("raft-thickness-in-place-beyond", type_raft_thickness_in_place, u, window, grid)
    road.step("raft-top-no-number", type_raft_top, u, window, grid, "abc3", "随层")
    road.step("raft-top-said-nothing", said_nothing, u)
    road.step("raft-top-millimetres", type_raft_top, u, window, grid, RAFT_TOP_TYPED, RAFT_TOP_SHOWN)
    steps.quit_without_saving(road, window)


def type_raft_thickness_in_place(u, window, grid):
    """The raft's thickness text double clicked and typed over in the view. Its name B1 stands
    centred on its base line at the middle of the raft's box (5000, 4000), 300 high, and its
    thickness hangs from that point aligned top-left, as the pit's depth does: the click goes
    250 mm right of the point and 150 mm below it, inside the digits, clear of the pier (to
    4800). 30000 is beyond the 板厚 of 100 to 20000 and held at 20000 without a word: the raft
    picked in its fill then shows 20000 in its row."""
    sx = (grid.x[10000] - grid.x[0]) / 10000.0
    sy = (grid.y[8000] - grid.y[0]) / 8000.0
    column, row = grid.x[0] + 5000 * sx, grid.y[0] + 4000 * sy
    road_values_rows.type_in_place(u, window, (int(round(column + 250 * sx)), int(round(row - 150 * sy))),
                                   "30000", "raft-thickness-in-place")
    said_nothing(u)
    u.click(int(round(grid.x[0] + 1500 * sx)), int(round(grid.y[0] + 7000 * sy)))
    pane = road_raft_formwork.PROPERTY_PANE
    u.wait_for("板厚 20000 in the pane", lambda s: in_row(u, s, "板厚", "20000") or None)
    u.shot(keep_as="raft-thickness-in-place-pane")
    x, y, w, h = steps.view_region(u, window)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("板厚", region=pane)
    return True


def said_nothing(u):
    """The prompt line says no refusal of a typed value."""
    time.sleep(1)
    screen = u.shot()
    foot = (0, screen.height - 40, screen.width, 40)
    for word in ("不在", "不是"):
        steps.expect(not u.find_text(word, screen=screen, region=foot), "the prompt line says %s" % word)
    return True


def type_raft_top(u, window, grid, text, shown):
    """A click in the raft's fill between the lines x 0 and 3000 and y 6000 and 8000, clear of
    the pier and the pit, selects the raft; its 顶标高(m) typed over in the property pane."""
    sx = (grid.x[10000] - grid.x[0]) / 10000.0
    sy = (grid.y[8000] - grid.y[0]) / 8000.0
    u.click(int(round(grid.x[0] + 1500 * sx)), int(round(grid.y[0] + 7000 * sy)))
    return road_raft_formwork.type_in_row(u, window, "顶标高(m)", text, shown, "raft-top-" + text)


def type_pit_depth_in_place(u, window, grid):
    """The pit's depth text double clicked and typed over in the view. Its name JSK1 stands
    centred on its base line at the middle of the opening's box (7400, 3500), 300 high, and its
    depth hangs from that same point, aligned top-left (width factor 0.7), its label "坑深:"
    aligned top-right: the click goes 5 pixels below the point and 250 mm right of it (16
    pixels, clear of the label), inside the depth's digits and so near the name's foot that
    the pick box (10 pixels round the pointer) takes in both texts. The depth typed there
    becomes the pit's 坑深 in the property pane, and its 编号 stays JSK1."""
    sx = (grid.x[10000] - grid.x[0]) / 10000.0
    sy = (grid.y[8000] - grid.y[0]) / 8000.0
    column, row = grid.x[0] + 7400 * sx, grid.y[0] + 3500 * sy
    steps.expect(-sy * 300 > 12, "the pit's depth text stands only %.1f pixels high" % (-sy * 300))
    road_values_rows.type_in_place(u, window, (int(round(column + 250 * sx)), int(round(row)) + 5), IN_PLACE_DEPTH,
                                   "pit-depth-in-place")
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    pane = road_raft_formwork.PROPERTY_PANE
    # Both rows read off one look: the pane lays its rows out anew for the picked pit.
    u.wait_for("坑深 %s and 编号 JSK1 in the pane" % IN_PLACE_DEPTH,
               lambda s: (in_row(u, s, "坑深", IN_PLACE_DEPTH) and in_row(u, s, "编号", "JSK1")) or None)
    u.shot(keep_as="pit-depth-in-place-pane")
    x, y, w, h = steps.view_region(u, window)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("坑深", region=pane)
    return True


def in_row(u, screen, name, value):
    """The property pane's row `name` shows `value` on its own line."""
    pane = road_raft_formwork.PROPERTY_PANE
    rows = u.find_text(name, screen=screen, region=pane)
    return bool(rows) and bool(u.find_text(value, screen=screen,
                                           region=(pane[0], rows[0].y - 4, pane[2], rows[0].height + 8)))


def type_pit_angle(u, window, grid, text, shown):
    """The pit picked inside its opening, its 起坡角度 typed over in the property pane and
    Return: the pane then shows `shown`, the number the text begins with held to 20～90 (0, and
    so a text without a number, is 90); Escape clears it."""
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    angle_row(u)
    return road_raft_formwork.type_in_row(u, window, "起坡角度", text, shown, "pit-angle-" + text)


def angle_row(u, name="起坡角度"):
    """The picked pit's 起坡角度, the last of its rows, lies below the pane's bottom: a click on
    the name 类型 gives the pane the focus and the wheel scrolls the rows up until it shows (or
    the row `name`)."""
    pane = road_raft_formwork.PROPERTY_PANE
    kind = u.wait_text("类型", region=pane)
    u.click(*kind.centre)
    u.move(kind.x + 40, kind.centre[1])
    for _ in range(8):
        found = u.find_text(name, region=pane)
        if found:
            return found[0]
        u.wheel(-1)
        time.sleep(0.3)
    return u.wait_text(name, region=pane)


def type_pit_offset(u, window, grid):
    """The pit picked inside its opening, its 起坡偏移 (the raft's 500, which the quantities are
    worked from) typed over as 12x and Return: the number the text begins with, 12, is below the
    least offset, and the pane shows 20, nothing said; 500 typed then gives the pit its 500
    again, which the pit picked once more shows and the quantities below are worked from."""
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    angle_row(u, "起坡偏移")
    road_raft_formwork.type_in_row(u, window, "起坡偏移", "12x", "20", "pit-offset-12x")
    said_nothing(u)
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    angle_row(u, "起坡偏移")
    road_raft_formwork.type_in_row(u, window, "起坡偏移", RAFT_THICKNESS, RAFT_THICKNESS, "pit-offset-500")
    # Picked again, the pit's own row reads 500.
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    angle_row(u, "起坡偏移")
    u.wait_for("起坡偏移 %s in the pane" % RAFT_THICKNESS,
               lambda s: in_row(u, s, "起坡偏移", RAFT_THICKNESS) or None)
    u.shot(keep_as="pit-offset-kept")
    x, y, w, h = steps.view_region(u, window)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("起坡偏移", region=road_raft_formwork.PROPERTY_PANE)
    return True


class PitLook:
    """The pixels of a box of the screen, row by row from (x, y), `width` to a row, and the
    screen they were read from; two looks are alike when their boxes and pixels are."""

    def __init__(self, x, y, width, pixels, screen):
        self.x, self.y, self.width = x, y, width
        self.pixels = pixels
        self.screen = screen

    def __eq__(self, other):
        return (isinstance(other, PitLook) and (self.x, self.y, self.width) == (other.x, other.y, other.width)
                and self.pixels == other.pixels)

    def __ne__(self, other):
        return not self == other

    def difference(self, other):
        """Where this look's pixels differ from `other`'s: how many, their screen box and a
        few of them, as a failure names them."""
        if (self.x, self.y, self.width, len(self.pixels)) != (other.x, other.y, other.width, len(other.pixels)):
            return "the box moved: %r against %r" % ((self.x, self.y, self.width, len(self.pixels) // self.width),
                                                    (other.x, other.y, other.width, len(other.pixels) // other.width))
        at = [(self.x + i % self.width, self.y + i // self.width, other.pixels[i], p)
              for i, p in enumerate(self.pixels) if p != other.pixels[i]]
        xs, ys = [a[0] for a in at], [a[1] for a in at]
        return "%d pixels, x %d-%d, y %d-%d; e.g. %s" % (
            len(at), min(xs), max(xs), min(ys), max(ys),
            ", ".join("(%d, %d) %s -> %s" % a for a in at[:: max(1, len(at) // 8)][:8]))


def pit_look(u, window, grid):
    """The pit picked and drawn as picked (its model's slopes and the angle and offset written
    along each edge), as the pixels of the plan box its slopes reach at 45° (x 4900 to 9900,
    y 1500 to 5500) once they lie still; Escape then clears the selection."""
    x, y, w, h = steps.view_region(u, window)
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])

    def at(mm_x, mm_y):
        c = grid.x[0] + mm_x * (grid.x[10000] - grid.x[0]) / 10000.0
        r = grid.y[0] + mm_y * (grid.y[8000] - grid.y[0]) / 8000.0
        return int(round(c)), int(round(r))

    (c0, r1), (c1, r0) = at(4900, 1500), at(9900, 5500)

    def still(unlike=None):
        """The box's look once it has stayed the same for a second, over three looks at least
        (and differs from `unlike`): on a fast machine two looks alike can both fall between
        two frames of one change."""
        seen = []

        def probe(screen):
            look = PitLook(c0, r0, c1 - c0 + 1, [screen.pixel(c, r) for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)], screen)
            now = time.monotonic()
            seen[:] = [s for s in seen if s[1] == look] + [(now, look)]
            if len(seen) >= 3 and now - seen[0][0] >= 1.0 and look != unlike:
                return look
            return None
        return probe

    # The pit as it lies unpicked: the view draws it picked a moment after the pane shows its
    # rows, a longer moment on a loaded machine, and two looks alike before that are no look
    # at the picked pit.
    u.move(x + w // 2, y + 20)
    unpicked = u.wait_for("the pit drawn still", still())
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    u.wait_text("坑深", region=road_raft_formwork.PROPERTY_PANE)
    u.move(x + w // 2, y + 20)
    look = u.wait_for("the picked pit drawn still", still(unpicked))
    # The view hands Escape on from the pane: the pane is given the keyboard first, as
    # the report window that closed last left it elsewhere.
    kind = u.wait_text("类型", region=road_raft_formwork.PROPERTY_PANE)
    u.click(*kind.centre)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("坑深", region=road_raft_formwork.PROPERTY_PANE)
    return look


def expect_pit_look(u, window, grid, before, same):
    """The picked pit drawn as it was (`same`: a refused edit, or the edit undone) or drawn
    anew (the angle taken)."""
    now = pit_look(u, window, grid)
    if same:
        if now != before:
            # Both looks kept beside the step's shots, for a reader to see what moved.
            before.screen.save_png(os.path.join(u.folder, "..", "shots", "pit-look-before.png"))
            now.screen.save_png(os.path.join(u.folder, "..", "shots", "pit-look-now.png"))
            steps.expect(False, "the pit's drawing changed: " + now.difference(before))
    else:
        steps.expect(now != before, "the pit's drawing did not follow its angle")
    return True


def undo_pit_angle(u, window, grid):
    """One "撤销" takes the typed angle back whole: the pit picked again shows 45."""
    x, y, w, h = steps.view_region(u, window)
    steps.ribbon_button(u, "撤销", tab="开始")
    time.sleep(1)
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    row = angle_row(u)
    pane = road_raft_formwork.PROPERTY_PANE
    u.wait_text(PAGE_ANGLE, region=(pane[0], row.y - 4, pane[2], row.height + 8))
    u.shot(keep_as="pit-angle-undone")
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("起坡角度", region=pane)
    return True


def quantities(road, window, name, expected):
    """"计算模板" over the whole view again, both reports exported and their rows checked
    against `expected`; the report then closed."""
    u = road.user
    road_raft_formwork.compute_formwork(u, window)
    report = steps.open_report(u)
    steps.report_floor(u, report, FLOOR)
    u.shot(keep_as="report-" + name)
    formwork = road.path("out", "raft_pit_formwork_%s.xlsx" % name)
    steps.export_report(u, report, formwork)
    show_concrete(u, report)
    concrete = road.path("out", "raft_pit_concrete_%s.xlsx" % name)
    steps.export_report(u, report, concrete)
    check(read_rows(formwork), read_rows(concrete), expected)
    steps.close_report(u, report)
    return True


def print_drawing(road, window, grid, path):
    """"打印图纸" from the menu, its range by two points just outside the raft's corners (the
    prompt "选择打印范围" asks for both), and "打印" on the print form with the PDF printer,
    the sheet kept at the path; the form is then closed as its user closes it."""
    u = road.user
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    (left, top), (right, bottom) = grid.point(RAFT[0]), grid.point(RAFT[1])
    steps.application_menu(u, "打印图纸")
    steps.wait_first_prompt(u, "选择打印范围", away, (x + w // 2, y + h // 2))
    first, second = (left - PRINT_MARGIN, top - PRINT_MARGIN), (right + PRINT_MARGIN, bottom + PRINT_MARGIN)
    u.move(*second)
    before = u.shot()
    u.move(*first)
    time.sleep(0.5)
    u.press()
    wait_range_box(u, before, first, second)
    u.press()
    form = u.wait_window("打印")
    fx, fy, fw, _ = u.geometry(form)
    bar = (fx, fy, fw, 80)
    if not u.find_text(PDF_PRINTER, region=bar):
        label = u.wait_text("打印机", region=bar)
        u.click(label.x + label.width + 60, label.centre[1])
        u.click_text(PDF_PRINTER)
    u.wait_text(PDF_PRINTER, region=bar)
    steps.report_toolbar_button(u, form, steps.report_picture(u, steps.REPORT_PRINT), steps.FILE_DIALOG_TITLES)
    steps.answer_file_dialog(u, path)
    u.wait_for("the printed sheet " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)
    u.shot(keep_as="print-form")
    if road.window_manager:
        u.activate(form)
        u.key("alt+F4")
    else:
        u.click(fx + fw - 12, fy + 11)
    u.wait_window_gone("打印")
    if road.window_manager:
        # Alt+F4's Alt went to the form: the main window, active again, takes only its release
        # and shows no key tips over the tabs.
        time.sleep(1)
        steps.expect(u.find_text("开始", size=steps.RIBBON_SIZE, region=steps.TAB_ROW),
                     "the ribbon's key tips cover its tabs after Alt+F4 closed the print form")
    return True


def wait_range_box(u, before, first, second, timeout=30):
    """The range's second corner asked: the box from the first corner follows the pointer, its
    top edge drawn along the row of the first corner (changed from `before`, the view with the
    pointer at the second corner and no box). The command asks on its own thread a moment after
    the first click, and the view draws the box once the pointer moves after that: the pointer
    comes to the second corner again every two seconds until the box shows."""
    (x0, y), (x1, y1) = first, second
    # Clear of both corners' pick boxes; the first corner comes back from the model to the
    # pixel, within one of its row.
    row = range(x0 + 12, x1 - 12)

    def drawn(screen):
        changed = sum(1 for x in row if any(screen.pixel(x, r) != before.pixel(x, r) for r in (y - 1, y, y + 1)))
        return changed * 5 > len(row) * 3 or None

    deadline = time.monotonic() + timeout
    while True:
        u.move(x1 - 40, y1 - 40)
        u.move(*second)
        try:
            return u.wait_for("the print range's box from the first corner", drawn, timeout=2)
        except steps.ScenarioError:
            if time.monotonic() > deadline:
                raise steps.ScenarioError("no print range box from %r within %d s" % (first, timeout))


def check_printed_sheet(path, base, xs, ys):
    """The printed sheet as a picture (poppler's pdftoppm, 100 dpi). Its plan is found by the
    axis lines over the raft (long straight lines across the sheet, at the grid's positions
    from x 0 to 10000 and y 0 to 8000, one scale both ways); then each box of SHEET_LOOKS has
    its members' ink, and the blank box none."""
    out = subprocess.run(["pdftoppm", "-r", "100", "-singlefile", path, base], capture_output=True, text=True,
                         timeout=120)
    steps.expect(out.returncode == 0, "pdftoppm cannot read %s: %s" % (path, out.stderr.strip()))
    sheet = scenario_user.Screen(base + ".ppm")
    # The lines print a pixel wide, anti-aliased to grey (two light rows where one falls between
    # two); the paper is 254.
    dark = [[sum(sheet.pixels[3 * (r * sheet.width + c):3 * (r * sheet.width + c) + 3]) < 700
             for c in range(sheet.width)] for r in range(sheet.height)]
    columns = [sum(dark[r][c] for r in range(sheet.height)) for c in range(sheet.width)]
    rows = [sum(line) for line in dark]
    across = _fit(_lines(columns, 0.6 * sheet.height), [x for x in xs if 0 <= x <= 10000], upward=False)
    up = _fit(_lines(rows, 0.6 * sheet.width), [y for y in ys if 0 <= y <= 8000], upward=True)
    steps.expect(across and up, "the axis lines over the raft are not on the printed sheet (%r, %r)" % (across, up))
    (ox, sx), (oy, sy) = across, up
    print("scenario: the printed plan: column %.1f + %.5f x, row %.1f %+.5f y" % (ox, sx, oy, sy), flush=True)
    steps.expect(abs(sx + sy) < 0.03 * sx, "the printed plan is scaled %.5f across and %.5f up" % (sx, -sy))

    def ink(box):
        c0, c1 = int(ox + box[0] * sx), int(ox + box[2] * sx)
        r0, r1 = int(oy + box[3] * sy), int(oy + box[1] * sy)
        return sum(dark[r][c] for r in range(max(r0, 0), min(r1, sheet.height))
                   for c in range(max(c0, 0), min(c1, sheet.width)))

    for what, box, least, most in SHEET_LOOKS:
        n = ink(box)
        print("scenario: %s: %d dark pixels" % (what, n), flush=True)
        if least is not None:
            steps.expect(n >= least, "the printed sheet lacks %s (%d dark pixels)" % (what, n))
        if most is not None:
            steps.expect(n <= most, "the printed sheet is not blank where %s (%d dark pixels)" % (what, n))
    return True


def _lines(counts, least):
    """The centres of the runs of neighbouring columns (or rows) with at least `least` dark
    pixels each: the long straight lines."""
    centres, run = [], []
    for i, n in enumerate(counts + [0]):
        if n >= least:
            run.append(i)
        elif run:
            centres.append(sum(run) / len(run))
            run = []
    return centres


def _fit(found, wanted, upward):
    """(origin, scale) with pixel = origin + scale × mm such that every wanted position has a
    found line within 2 pixels; the scale is negative for rows (they run down, the plan's y
    up). None when no pair of found lines gives one."""
    lo, hi = min(wanted), max(wanted)
    for a in found:
        for b in found:
            scale = (b - a) / float(hi - lo)
            if scale == 0 or (scale < 0) != upward:
                continue
            origin = a - lo * scale
            if all(any(abs(origin + w * scale - f) <= 2 for f in found) for w in wanted):
                return origin, scale
    return None


def seen_grid(u, window, xs, ys):
    """The whole floor shown and its axis lines once they lie still, named in mm."""
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    want = (len(xs), len(ys))
    seen = u.wait_for("%d by %d axis lines" % want,
                      lambda s: _if_counted(steps.settled_grid(u, region), want))
    return PlanGrid(seen, xs, ys)


def fitted_grid(u, window, xs, ys):
    """The whole floor shown, its axis lines once they lie still, named in mm by the one scale
    and origin that put every line seen on a line of the grid. Lines that run along a member's
    edge are hidden by it; three seen each way place the others."""
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    seen = steps.settled_grid(u, region)
    across = _place(seen.columns, sorted(xs), upward=False)
    up = _place(seen.rows, sorted(ys), upward=True)
    steps.expect(across is not None and up is not None,
                 "axis lines on the screen: columns %r rows %r fit no scale of the grid" % (seen.columns, seen.rows))
    return PlanGrid(steps.AxisGrid(across, up), xs, ys)


def _place(found, wanted, upward):
    """The screen positions of the wanted lines (in the order of `wanted`) by the scale and
    origin that put each found line within 2 pixels of a wanted one, at least three found;
    None when no pair of them gives one."""
    if len(found) < 3:
        return None
    for a in found:
        for b in found:
            for p in wanted:
                for q in wanted:
                    if q <= p or a == b:
                        continue
                    scale = (b - a) / float(q - p)
                    if (scale < 0) != upward:
                        continue
                    origin = a - p * scale
                    at = [origin + w * scale for w in wanted]
                    if all(any(abs(f - v) <= 2 for v in at) for f in found):
                        return [int(round(v)) for v in at]
    return None


def _if_counted(seen, want):
    return seen if (len(seen.columns), len(seen.rows)) == want else None


def offset_line(u, window, xs, ys, axis, line, distance, side):
    """"偏移轴线": the line picked between two crossing lines, the pointer moved to the side the
    new line goes, the distance typed; the new line then shows. Answers the grid with it."""
    grid = seen_grid(u, window, xs, ys)
    region = steps.view_region(u, window)
    x, y, w, h = region
    away = (x + w // 2, y + 20)
    steps.ribbon_button(u, "偏移轴线", tab="工具")
    steps.wait_first_prompt(u, "选择轴网", away, (x + w // 2, y + h // 2))
    if axis == "x":
        rows = sorted(grid.y.values())
        pick = (grid.x[line], (rows[0] + rows[1]) // 2)
        toward = (pick[0] + side * 40, pick[1])
    else:
        columns = sorted(grid.x.values())
        pick = ((columns[0] + columns[1]) // 2, grid.y[line])
        toward = (pick[0], pick[1] - side * 40)  # the plan's y runs up the screen
    u.move(*pick)
    time.sleep(0.5)
    u.press()
    steps.wait_prompt(u, "指定位置", toward)
    u.type(str(distance))
    u.key("Return")
    u.move(*away)
    u.wait_no_text("指定位置", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")
    grown = (xs + [line + side * distance], ys) if axis == "x" else (xs, ys + [line + side * distance])
    return seen_grid(u, window, *grown)


def type_on_panel(u, window, label, text, leave_to):
    """A value typed into the side panel's box right of its label."""
    x, y, w, h = steps.view_region(u, window)
    road_values.type_into_box(u, label, text, leave_to, (x + w, y, 1600 - x - w, h))
    return True


def draw_pit(u, window, grid):
    """The 集水坑 page as it stands (坑深 1500, 角度 45), "对角线" over two intersections; the
    command asks for a start point again and the right button ends it."""
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    u.click_text("集水坑")
    u.wait_text("坑深")
    u.click_text("对角线")
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    steps.click_snapped(u, grid.point(PIT[0]))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point(PIT[1]))
    steps.wait_prompt(u, "指定起点", away)
    u.move(*away)
    u.press(button=3)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    return True


def pit_list_line(u, window):
    """The panel below the 集水坑 page's buttons, where the member list stands, as pixels once
    the list holds a line (the pit's name and depth). The finder does not read the list's face."""
    x, y, w, h = steps.view_region(u, window)
    button = u.wait_text("刷新列表", region=(x + w, y, 1600 - x - w, h))
    top = button.y + button.height + 4

    def line(screen):
        pixels = [screen.pixel(c, r) for r in range(top, min(top + 300, y + h)) for c in range(x + w + 2, x + w + 160)]
        return pixels if any(sum(p) < 300 for p in pixels) else None

    return u.wait_for("a line in the member list", line)


def expect_pit_list_line(u, window, before, same):
    """The list's line as it was (`same`: a refused edit leaves the pit as it was) or changed
    (the depth taken)."""
    if same:
        time.sleep(2)
        steps.expect(pit_list_line(u, window) == before, "the member list changed after a refused edit")
        return True
    u.wait_for("the member list's line changed", lambda s: pit_list_line(u, window) != before)
    return True


def type_pit_depth(u, window, grid, text, shown):
    """A click inside the pit's opening selects the pit (not the raft round it); its 坑深 typed
    over in the property pane and Return: the pane then shows `shown`, the number the text
    begins with held to the row's 100～65000; Escape clears it."""
    (x0, y0), (x1, y1) = grid.point(PIT[0]), grid.point(PIT[1])
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    return road_raft_formwork.type_in_row(u, window, "坑深", text, shown, "pit-depth-" + text)


def show_concrete(u, window):
    """The floor's "砼量" (steps.show_concrete_report)."""
    return steps.show_concrete_report(u, window, FLOOR)


def read_rows(path):
    """Every row of the exported report with a text first: label -> the numbers in it."""
    import openpyxl

    rows = {}
    for row in openpyxl.load_workbook(path, data_only=True).active.iter_rows(values_only=True):
        cells = [c for c in row if c is not None]
        if not cells or not isinstance(cells[0], str):
            continue
        numbers = []
        for c in cells[1:]:
            try:
                numbers.append(float(c))
            except (TypeError, ValueError):
                pass
        rows[cells[0].strip()] = (cells, numbers)
    print("scenario: report rows %r" % rows, flush=True)
    return rows


def check(formwork, concrete, expected=EXPECTED):
    steps.expect(FLOOR + "模板量" in formwork and FLOOR + "砼量" in concrete,
                 "the reports' titles: %r, %r" % (sorted(formwork), sorted(concrete)))
    for label, area, volume in expected:
        for rows, value, what in ((formwork, area, "formwork"), (concrete, volume, "concrete")):
            steps.expect(label in rows, "the %s report lists %s: %r" % (what, label, sorted(rows)))
            cells, numbers = rows[label]
            steps.expect(any(abs(n - value) < 0.0015 for n in numbers),
                         "the %s of %s: %r, not %r" % (what, label, cells, value))
