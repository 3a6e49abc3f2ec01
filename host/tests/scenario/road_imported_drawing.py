"""The imported drawing's road: a structural drawing of a small frame, written in the road
by ezdxf (a writer that is not the program's): two axes each way, four 600 x 600 column
outlines, and two beams drawn as their side lines with their notations "KL1 300x600" and
"KL2 250x500". In "图纸管理" the drawing is opened, shown, cut out whole into a sheet of the
project (written as DXF, what the exchange library writes), and then attached to the
floor 1层 from the floor list's "打开图纸"; the main view shows it. "原点定位" asks
"指定原点(两点定位输入2)" again after a typed "abc" (only a text starting with 2 is an answer
there); "20" asks "指定图纸上一点", where the typed "0,0" is no point and ends the command with
the drawing where it was. Picked at the middle of the bay, the point becomes the origin and the
view pans along, so the drawing does not move on the screen; "2", then a point picked in the bay
and one 60 pixels to its right, moves the drawing 60 pixels to the right. "梁边线" takes the beams'
layer by a click on one of their lines, "自动识别" makes the beams of a box round the plan,
and "计算模板" measures them.

Drawings of other programs opened in "图纸管理" show their plans: example_2000.dxf and
example_r14.dwg of the shared fixtures (see their README), whose plan lies within some 15 m
beside one block inserted thousands of times too large, are shown lit, also after the view
is zoomed out and a middle double click zooms it to extents again; opened a second time, a
drawing is listed once; a damaged file is named in a message and is not listed.
example_2000.dxf saved into the project's sheet folder and attached to the floor from
"打开图纸" shows its plan in the main view too, also after a middle double click.

The drawing, in mm: axes 1 and 2 at x 0 and 6000, A and B at y 0 and 6000; columns centred
on the crossings; KL1 between the columns on A (sides y -150 and 150, x 300 to 5700), KL2 on
B (sides 5875 and 6125). No column is drawn in the model, so each beam stands alone with
its two ends free. Their formwork (GB 50854: both sides and the bottom over the length, and
the two end faces), in m²:
  KL1 0.6*(0.3+0.3+5.4+5.4)+0.3*5.4 = 6.84 + 1.62 = 8.46
  KL2 0.5*(0.25+0.25+5.4+5.4)+0.25*5.4 = 5.65 + 1.35 = 7.00
15.46 in all.
"""

import os
import shutil
import subprocess

import road_typed_points
import steps

PROJECT = "新工程"
FLOOR = "1层"
SHEET = "frame"
FORMULAS = {
    "KL1": ("0.6*(0.3+0.3+5.4+5.4)+0.3*5.4", 8.46),
    "KL2": ("0.5*(0.25+0.25+5.4+5.4)+0.25*5.4", 7.0),
}
TOTAL = 15.46

# The drawings made by other programs lie beside the repository (a work tree one folder
# further down finds them one more level up).
_REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
FIXTURES = next((f for f in (os.path.join(_REPOSITORY, "..", "shared", "fixtures", "drawings"),
                             os.path.join(_REPOSITORY, "..", "..", "shared", "fixtures", "drawings"))
                 if os.path.isdir(f)), None)
DAMAGED = b"AC1032 but nothing of a drawing after it"

# The beams' layer draws in magenta, which nothing else on the screen is drawn in.
DRAWING = r'''
import sys
import ezdxf
doc = ezdxf.new("R2013")
doc.layers.add("AXIS", color=1)
doc.layers.add("COLU", color=4)
doc.layers.add("BEAM", color=6)
doc.layers.add("BEAM_TEXT", color=3)
msp = doc.modelspace()
for x in (0, 6000):
    msp.add_line((x, -1500), (x, 7500), dxfattribs={"layer": "AXIS"})
for y in (0, 6000):
    msp.add_line((-1500, y), (7500, y), dxfattribs={"layer": "AXIS"})
for x in (0, 6000):
    for y in (0, 6000):
        msp.add_lwpolyline([(x - 300, y - 300), (x + 300, y - 300), (x + 300, y + 300), (x - 300, y + 300)],
                           close=True, dxfattribs={"layer": "COLU"})
for y, half in ((0, 150), (6000, 125)):
    for side in (y - half, y + half):
        msp.add_line((300, side), (5700, side), dxfattribs={"layer": "BEAM"})
msp.add_text("KL1 300x600", dxfattribs={"layer": "BEAM_TEXT", "height": 250, "insert": (1500, 400)})
msp.add_text("KL2 250x500", dxfattribs={"layer": "BEAM_TEXT", "height": 250, "insert": (1500, 6400)})
doc.saveas(sys.argv[1])
'''


def run(road):
    u, program = road.user, road.program
    drawing = road.path("frame.dxf")
    subprocess.run(["/usr/bin/python3", "-c", DRAWING, drawing], check=True)
    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    form = road.step("sheet-form", open_sheet_form, u)
    road.step("drawing-opened", open_drawing, u, form, drawing)
    road.step("sheet-cut", cut_sheet, u, form, SHEET)
    sheet = os.path.join(road.path("projects"), PROJECT, "图纸", SHEET + ".dxf")
    steps.expect(os.path.isfile(sheet), "no sheet %s in the project" % sheet)
    steps.expect(FIXTURES is not None, "the drawings made by other programs are missing (../shared/fixtures)")
    example = os.path.join(FIXTURES, "example_2000.dxf")
    viewer, lit = road.step("example-shown", open_other_drawing, u, form, example, "example_2000")
    road.step("example-zoomed", zoom_out_and_back, u, viewer, lit)
    road.step("dwg-shown", open_other_drawing, u, form, os.path.join(FIXTURES, "example_r14.dwg"), "example_r14")
    road.step("example-again", open_again, u, form, example, "example_2000")
    damaged = road.path("damaged.dwg")
    with open(damaged, "wb") as f:
        f.write(DAMAGED)
    road.step("damaged-refused", open_damaged, u, form, damaged, "damaged")
    road.step("sheet-form-closed", close_window, u, form, "图纸管理", road.window_manager)
    # A drawing of another program saved into the project's sheet folder, attached to the
    # floor in the main view before the frame's sheet takes its place.
    shutil.copyfile(example, os.path.join(road.path("projects"), PROJECT, "图纸", "example_2000.dxf"))
    road.step("example-attached", attach_other_drawing, u, window, FLOOR, "example_2000.dxf")
    road.step("sheet-attached", attach_floor_sheet, u, window, FLOOR, SHEET + ".dxf")
    road.step("positioning-typed", position_typed, u, window)
    road.step("positioning-one-point", position_at_one_point, u, window)
    road.step("positioning-two-points", position_by_two_points, u, window)
    # The view, as it is with the beam panel beside it: once beams are drawn across it, its
    # black area is no longer whole.
    view = road.step("beam-panel", open_beam_panel, u, window)
    road.step("beam-layer", pick_beam_layer, u, view)
    road.step("recognised", recognise_beams, u, view)
    road.step("formwork", compute_formwork, u, view)
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    path = road.path("out", "imported.xlsx")
    road.step("export", steps.export_report, u, report, path)
    rows = steps.read_report_workbook(path)
    for label, (formula, value) in FORMULAS.items():
        steps.expect_report_row(rows, label, formula, value, "the formwork of %s" % label, total=False)
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - TOTAL) < 1e-6,
                 "the report's total: %r, not %r (rows %r)" % (rows.get("总计"), TOTAL, rows))
    road.step("report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window)


def magenta(p):
    r, g, b = p
    return r > 200 and b > 200 and g < 80


def magenta_box(u, region):
    """The screen box (x0, y0, x1, y1) of the region's magenta pixels, or None. The beam lines
    are one pixel thin and run across: every row is looked at, every fourth column."""
    screen = u.shot()
    x0, y0, w, h = region
    xs, ys = [], []
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w, 4):
            if magenta(screen.pixel(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def open_sheet_form(u):
    """"图纸管理" on the ribbon's 开始: its window."""
    steps.ribbon_button(u, "图纸管理", tab="开始")
    window = u.wait_window("图纸管理")
    u.wait_placed(window)
    return window


def form_viewer(u, form, timeout=30):
    """The sheet form's viewer: its black area, once two shots in a row agree on it (a window
    manager's frame puts the form's own top at its client area, which the viewer starts
    right under)."""
    last = None

    def probe(screen):
        nonlocal last
        try:
            region, _ = steps._black_area(u, form)
        except steps.ScenarioError:
            region = None
        same = region is not None and region == last
        last = region
        return region if same else None

    return u.wait_for("the sheet form's viewer at rest", probe, timeout)


def open_drawing(u, form, path):
    """The form's "打开", the drawing's path typed into the file dialog: the drawing shows in
    the viewer (the form's black area), its beam lines in their magenta."""
    u.click_text("打开", region=u.geometry(form))
    steps.answer_file_dialog(u, path)
    viewer = form_viewer(u, form)
    return u.wait_for("the drawing's beam lines in the viewer", lambda s: magenta_box(u, viewer))


def cut_sheet(u, form, name):
    """"剪切", a box round the whole drawing from its upper left, a right click, the sheet's
    name in "文件名称"; the new sheet joins the project's list."""
    region = u.geometry(form)
    viewer = form_viewer(u, form)
    u.click_text("剪切", region=region)
    vx, vy, vw, vh = viewer
    u.click(vx + 10, vy + 10)
    u.click(vx + vw - 10, vy + vh - 10)
    u.click(vx + vw // 2, vy + vh // 2, button=3)
    dialog = u.wait_placed(u.wait_window("文件名称"))
    dx, dy, dw, dh = dialog
    field = u.wait_text("文件名称", region=dialog)
    u.click(field.x + field.width + 80, field.centre[1])
    u.type(name)
    u.click_text("确定", region=dialog)
    u.wait_window_gone("文件名称")
    u.wait_for("the sheet %s under 工程图纸" % name,
               lambda s: len(u.find_text(name, screen=s, region=region, every=True) or []) >= 2)


def lit_pixels(screen, region):
    """The pixels of the region that are not black."""
    x, y, w, h = region
    stride = 3 * screen.width
    lit = 0
    for r in range(y, y + h):
        row = screen.pixels[r * stride + 3 * x:r * stride + 3 * (x + w)]
        lit += sum(1 for i in range(0, len(row), 3) if row[i] or row[i + 1] or row[i + 2])
    return lit


def tree_region(u, form, viewer):
    """The sheet list: the form left of the viewer, down to the viewer's bottom (the status
    bar under it shows the shown drawing's path)."""
    fx, fy, _, _ = u.geometry(form)
    vx, vy, _, vh = viewer
    return fx, fy, vx - fx, vy + vh - fy


def listed(u, name, region, screen=None):
    return len(u.find_text(name, screen=screen, region=region, every=True) or [])


def viewer_inside(u, form):
    """The viewer without its edges: the black area found may reach a pixel or two past them."""
    x, y, w, h = form_viewer(u, form)
    return x + 3, y + 3, w - 6, h - 6


def open_other_drawing(u, form, path, name):
    """The form's "打开" with a drawing of another program: listed by its name, shown in the
    viewer in place of the frame (no magenta beam line left), its lines lit. Answers the
    viewer and how many of its pixels are lit."""
    viewer = viewer_inside(u, form)
    u.click_text("打开", region=u.geometry(form))
    steps.answer_file_dialog(u, path)
    u.wait_for("%s in the sheet list" % name, lambda s: listed(u, name, tree_region(u, form, viewer), s))
    screen = steps.region_at_rest(u, viewer)
    steps.expect(magenta_box(u, viewer) is None, "the frame's beams still shown in place of %s" % name)
    lit = lit_pixels(screen, viewer)
    steps.expect(lit > 300, "the viewer shows %s black: %d pixels lit" % (name, lit))
    return viewer, lit


def zoom_out_and_back(u, viewer, lit):
    """The wheel turned back six notches shrinks the plan; a middle double click zooms to
    extents and shows it as it was shown when opened."""
    vx, vy, vw, vh = viewer
    u.move(vx + vw // 2, vy + vh // 2)
    u.wheel(-6)
    small = lit_pixels(steps.region_at_rest(u, viewer), viewer)
    steps.expect(small < lit * 0.6, "the plan zoomed out still lights %d of %d pixels" % (small, lit))
    steps.zoom_extents(u, viewer)
    u.wait_for("the plan zoomed to extents",
               lambda s: lit_pixels(steps.region_at_rest(u, viewer), viewer) >= lit * 0.9)


def open_again(u, form, path, name):
    """A drawing opened a second time is chosen where the list holds it, listed once."""
    viewer = viewer_inside(u, form)
    region = tree_region(u, form, viewer)
    u.click_text("打开", region=u.geometry(form))
    steps.answer_file_dialog(u, path)
    screen = steps.region_at_rest(u, u.geometry(form))
    steps.expect(listed(u, name, region, screen) == 1,
                 "%s listed %d times" % (name, listed(u, name, region, screen)))
    steps.expect(lit_pixels(screen, viewer) > 300, "the viewer shows %s black" % name)


def open_damaged(u, form, path, name):
    """A damaged drawing: a message names it ("图纸“…”不能读取：…"), and the list does not hold
    it once the message is confirmed."""
    viewer = form_viewer(u, form)
    region = tree_region(u, form, viewer)
    before = listed(u, "example_2000", region)
    u.click_text("打开", region=u.geometry(form))
    steps.answer_file_dialog(u, path)
    box = u.wait_placed(u.wait_window("图纸"))
    u.wait_text("不能读取", region=box)
    u.click_text("确定", region=box)
    u.wait_window_gone("图纸")
    screen = steps.region_at_rest(u, u.geometry(form))
    steps.expect(not listed(u, name, region, screen), "the damaged drawing is listed")
    steps.expect(listed(u, "example_2000", region, screen) == before, "the list lost a drawing")


def close_window(u, window, title, window_manager):
    """Closes a window as its user does: Alt+F4 under a window manager, else the close box the
    program draws at the right end of its caption."""
    if window_manager:
        u.activate(window)
        u.key("alt+F4")
    else:
        x, y, w, _ = u.geometry(window)
        u.click(x + w - 12, y + 11)
    u.wait_window_gone(title)


def choose_floor_sheet(u, floor, sheet):
    """The floor list's context menu on the floor, "打开图纸", the sheet chosen in its list."""
    row = u.wait_text(floor, size=steps.GRID_SIZE, threshold=steps.GRID_THRESHOLD, region=(0, 120, 420, 700))
    u.click(*row.centre, button=3)
    u.click_text("打开图纸")
    dialog = u.wait_placed(u.wait_window("打开图纸"))
    # The list writes its names in Arial of 12 points: 16 pixels from line to line.
    u.click_text(sheet, region=dialog, face="Arial", size=16, cell=True)
    u.click_text("确定", region=dialog)
    u.wait_window_gone("打开图纸")


def attach_floor_sheet(u, window, floor, sheet):
    """The sheet attached to the floor from "打开图纸": the main view shows the drawing, its
    beams' magenta lines."""
    choose_floor_sheet(u, floor, sheet)
    view = steps.view_region(u, window)
    u.wait_for("the sheet's beam lines in the view", lambda s: magenta_box(u, view))


POSITION_PROMPT = "指定原点(两点定位输入2)"


def sheet_at_rest(u, window):
    """The view and the screen box of the drawing's beam lines once the view is at rest, with
    the pointer off the view (its crosshair and prompt would hide some of them)."""
    view = steps.view_region(u, window)
    u.move(view[0] + view[2] // 2, view[1] - 30)
    steps.region_at_rest(u, view)
    box = magenta_box(u, view)
    steps.expect(box is not None, "no beam lines in the view %r" % (view,))
    return view, box


def bay_middle(box):
    x0, y0, x1, y1 = box
    return (x0 + x1) // 2, (y0 + y1) // 2


def start_positioning(u, at):
    steps.ribbon_button(u, "原点定位", tab="开始", panel="图纸")
    steps.wait_prompt(u, POSITION_PROMPT, at)


def expect_sheet_at(u, window, box, dx, what):
    """The beam lines' box moved by dx to the right and not up or down: within the four
    pixels across that the box is looked for in, and two down."""
    _, now = sheet_at_rest(u, window)
    moved = [n - b for n, b in zip(now, box)]
    steps.expect(all(abs(m - d) <= t for m, d, t in zip(moved, (dx, 0, dx, 0), (4, 2, 4, 2))),
                 "%s: the beam lines moved by %r on the screen (box %r, before %r), not by %d,0" %
                 (what, moved[:2], now, box, dx))


def position_typed(u, window):
    """At "指定原点(两点定位输入2)" a typed "abc" asks again and "20" chooses two points; at
    "指定图纸上一点" the typed "0,0" ends the command, the drawing where it was."""
    view, box = sheet_at_rest(u, window)
    at = bay_middle(box)
    start_positioning(u, at)
    road_typed_points.type_answer(u, "abc")
    steps.wait_prompt(u, POSITION_PROMPT, at)
    road_typed_points.type_answer(u, "20")
    steps.wait_prompt(u, "指定图纸上一点", at)
    road_typed_points.type_answer(u, "0,0")
    road_typed_points.expect_ended(u, "指定图纸上一点", at)
    expect_sheet_at(u, window, box, 0, "positioning ended by a typed 0,0")


def position_at_one_point(u, window):
    """The picked point of the drawing becomes the origin; the view pans along with it."""
    view, box = sheet_at_rest(u, window)
    at = bay_middle(box)
    start_positioning(u, at)
    u.click(*at)
    road_typed_points.expect_ended(u, POSITION_PROMPT, at)
    expect_sheet_at(u, window, box, 0, "positioning at one point")


def position_by_two_points(u, window):
    """"2", a point of the drawing picked in the bay, then the point 60 pixels to its right in
    the model: the drawing point of the first is shown at the second."""
    view, box = sheet_at_rest(u, window)
    a = bay_middle(box)
    b = (a[0] + 60, a[1])
    start_positioning(u, a)
    road_typed_points.type_answer(u, "2")
    steps.wait_prompt(u, "指定图纸上一点", a)
    u.click(*a)
    steps.wait_prompt(u, "指定构件上一点", b)
    u.click(*b)
    road_typed_points.expect_ended(u, "指定构件上一点", b)
    expect_sheet_at(u, window, box, 60, "positioning by two points")


def cyan_pixels(screen, region):
    """The region's pixels in the cyan that most of example_2000's plan is drawn in (nothing
    of the bare floor is)."""
    x, y, w, h = region
    stride = 3 * screen.width
    count = 0
    for r in range(y, y + h):
        row = screen.pixels[r * stride + 3 * x:r * stride + 3 * (x + w)]
        count += sum(1 for i in range(0, len(row), 3) if row[i] < 80 and row[i + 1] > 200 and row[i + 2] > 200)
    return count


def attach_other_drawing(u, window, floor, sheet):
    """A drawing of another program attached from "打开图纸": the main view shows its plan, its
    cyan lines lit (its block inserted far too large must not leave the view on the empty
    middle of its box), and shows it so again after a middle double click."""
    view = steps.view_region(u, window)
    inside = (view[0] + 3, view[1] + 3, view[2] - 6, view[3] - 6)
    choose_floor_sheet(u, floor, sheet)
    u.wait_for("%s's plan in the main view" % sheet, lambda s: cyan_pixels(s, inside) > 1000)
    lit = cyan_pixels(steps.region_at_rest(u, inside), inside)
    steps.zoom_extents(u, inside)
    u.wait_for("%s zoomed to extents in the main view" % sheet,
               lambda s: cyan_pixels(steps.region_at_rest(u, inside), inside) >= lit * 0.9)


def beam_line_point(u, box):
    """A point on the lowest beam line: its magenta pixel in the middle column of the box."""
    x0, y0, x1, y1 = box
    screen = u.shot()
    x = (x0 + x1) // 2
    for y in range(y1 + 2, y0 - 3, -1):
        if magenta(screen.pixel(x, y)):
            return x, y
    raise steps.ScenarioError("no beam line at x %d between %d and %d" % (x, y0, y1))


def open_beam_panel(u, window):
    """The beam family's "绘制梁": its panel, with the recognition's buttons. Answers the view
    beside it."""
    steps.member_family(u, "梁")
    steps.ribbon_button(u, "绘制梁")
    u.wait_text("梁边线", size=11)
    return steps.view_region(u, window)


def beams_in_view(u, view):
    """The whole floor shown (the view may have changed its size), then the screen box of the
    beams' magenta lines once the view is at rest."""
    steps.zoom_extents(u, view)
    steps.region_at_rest(u, view)
    box = magenta_box(u, view)
    steps.expect(box is not None, "no beam lines in the view %r" % (view,))
    return view, box


def pick_beam_layer(u, view):
    """"梁边线": a click on a beam line gives its layer; a right click ends each pick loop
    (the beam lines', then the leaders', which this drawing has none of)."""
    view, beams = beams_in_view(u, view)
    away = (view[0] + view[2] // 2, view[1] + 20)
    u.click_text("梁边线", size=11)
    steps.wait_prompt(u, "拾取梁线", away)
    u.click(*beam_line_point(u, beams))
    steps.wait_prompt(u, "拾取梁线", away)
    u.click(*away, button=3)
    steps.wait_prompt(u, "拾取集中标注引线", away)
    u.click(*away, button=3)
    # Every layer shows again once the loops end.
    u.wait_for("the beam lines shown again", lambda s: magenta_box(u, view))


def plan_box(beams, margin=80):
    """Screen corners round the two beams and their notations above them."""
    x0, y0, x1, y1 = beams
    return (x0 - margin, y0 - margin), (x1 + margin, y1 + margin)


def recognise_beams(u, view):
    """"自动识别", a box round the plan, a right click: both beams drawn, grey between their
    side lines."""
    view, beams = beams_in_view(u, view)
    away = (view[0] + view[2] // 2, view[1] + 20)
    u.click_text("自动识别", size=11)
    steps.wait_prompt(u, "框选识别范围", away)
    (x0, y0), (x1, y1) = plan_box(beams)
    steps.drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    x0, y0, x1, y1 = beams

    def both_grey(screen):
        # Each beam's body lies just inside its two magenta side lines, at the top and the
        # bottom of the box; left of its notation's mark in the middle.
        column = x0 + (x1 - x0) // 4
        return (all(steps._beam_grey(screen.pixel(column, y0 + d)) for d in (3, 5)) and
                all(steps._beam_grey(screen.pixel(column, y1 - d)) for d in (3, 5)))

    u.wait_for("both beams recognised", both_grey, timeout=60)


def compute_formwork(u, view):
    """"计算模板" over a box round the plan, its dialog confirmed."""
    view, beams = beams_in_view(u, view)
    steps.ribbon_button(u, "计算模板")
    steps.wait_prompt(u, "选择要计算的构件", (view[0] + 20, view[1] + 20))
    (x0, y0), (x1, y1) = plan_box(beams)
    steps.drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    u.wait_window("模板计算")
    u.click_text("确定")
    u.wait_window_gone("模板计算")
    steps.wait_formwork_run_ended(u)
