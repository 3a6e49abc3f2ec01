"""The roof's road: a new project, 1层 made current, an axis grid, the family "板" and its
"绘制屋面". A typed "abc" begins with no number and is no elevation: the corner is asked again,
keeping the elevation it showed, and the prompt line says nothing of it (screenshot
"roof-elevation-abc", taken once the 3.6 typed after it shows in the prompt). The first roof
takes the typed elevation 3.6 for its first corners at 1/A and 2/A,
then 2/B and 1/B; the second roof starts on the first one's corner 2/A, which gives it that
roof's height there, and goes on to 3/A (3.6 typed first), 3/B (4.6 typed first) and 2/B: it
rises 1.0 m over the 3.0 m from A to B. Both are drawn in plan as orange outlines that fill
the boxes of their corners and share the edge 2/A-2/B in plan. A roof carries no formwork and
no bars; the screenshot "roofs" shows the two roofs.
The ribbon button "屋面板" shows the beam module's tables' picture (bitmap 138, which 腰筋表 and
箍筋表 show in the full edition), not a picture of its own.
Then "屋面板" shows the roof-slab form in the side panel with the bottom-slab page of the
formwork edition (screenshot "roof-slab-form"), whose 板厚 takes 900 as 500 and "100abc" as 100,
the number at the front through the thickness setter, without a message box, and "刷新标高"
refreshes the floor's roof
elevations, leaving both roofs drawn.
The project's settings (工程设置) show the page 屋面板 in this edition too: the 起步距 of 面筋,
typed over from "S/2" to "100", is taken by 确定 and shown again when the page is opened anew.
Between the two, "绘制屋面" once more with a box dragged over 3/A-4/B and a right click: no roof can
come of a box's two corners, and the command ends there without a word (no "屋面未生成：…" on the
prompt line, no prompt beside the pointer), with no roof drawn there.
Last, two column-walls, Q1 filling 1/A-2/B and Q2 1/B-3/C, and the roof-slab form's "批量布置"
with a first point and a right click at the second ("指定布筋范围终点[或右键确认自动布板]"): the
whole floor is the range, and its panels are what the box of the touching walls leaves free
of them: 2/A-3/B, under the second roof, gets a bottom slab drawn in its blue (3, 117, 196)
(screenshot "bottom-slabs"); the bay 3/A-4/B, outside that box, gets none. (The beams of this
edition are its formwork beams, which the bottom-slab panels do not take as their edges: walls,
columns and column-walls make them here.)
"计算模板" over the slab and the report ("查看报表") exported: the slab under the slope is
measured to its own faces, its formwork 10.748 m² and its concrete ("砼量") 0.949 m³ (worked by
hand at SLAB below), not the 3.9 m³ of a slab measured against a level plane through its
first corner.
"""

import os
import subprocess
import time

import road_column_wall
import road_pile_cap
import steps

PROJECT = "新工程"
FLOOR = "1层"
FIRST_ROOF = ("1/A", "2/A", "2/B", "1/B")
# The second roof starts at the first one's corner 2/A, which gives it that roof's 3.6 there;
# 3.6 typed before 3/A and 4.6 before 3/B fix its plane with 2/A: it rises 1.0 m over the 3.0 m
# from A to B, and 2/B, its fourth corner, lies on that plane at 4.6. Its first edge runs level
# along A, as a roof's eaves do.
SECOND_ROOF = ("2/A", "3/A", "3/B", "2/B")
SECOND_ROOF_LEVELS = {"3/A": "3.6", "3/B": "4.6"}
# The bottom slab laid under the second roof, 3000 x 3000 in plan, 板厚 100 square to the
# slope of 1 in 3. By hand (GB 50854: its concrete its volume, its formwork the faces against
# the mould, the soffit and the four edges):
#   thickness measured plumb: 0.1 * sqrt(1 + (1/3)^2) = 0.10541 m, written 0.105;
#   concrete: 3.0 * 3.0 = 9.0 m2 in plan times 0.10541 = 0.949 m3;
#   soffit: 3.0 along A by sqrt(3.0^2 + 1.0^2) = 3.162 up the slope, with the level edges on A
#   and B, 3.0 by 0.105 each: 3.0*(0.105+0.105+3.162) = 10.116 m2; the edges on axes 2 and 3,
#   3.0 across in plan and 0.10541 high, are parallelograms of 0.316 m2 each: 10.748 m2.
# The corners are clicked, and a click may land a fraction of a millimetre off the axis point:
# the figures are looked at to 0.002.
SLAB = "底筋Ban1"
SLAB_FORMULA = "3.0*(0.105+0.105+3.162)+0.316+0.316"
SLAB_FORMWORK = 10.748
SLAB_CONCRETE = 0.949


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    grid, before = road.step("roofs", draw_roofs, u, window)
    screen = u.shot(keep_as="roofs")
    for first, second, was in (("1/A", "2/B", before[0]), ("2/A", "3/B", before[1])):
        now = orange_in_box(screen, grid.box(first, second))
        steps.expect(now > was + 200, "the roof's outline between %s and %s: %d orange pixels, %d before" %
                     (first, second, now, was))
    road.step("roof-from-a-box", roof_from_a_box, u, window, grid, "3/A", "4/B")
    road.step("roof-slab-picture", expect_roof_slab_picture, u)
    road.step("roof-slab-form", open_roof_slab_form, u)
    road.step("roof-slab-thickness", typed_slab_thickness, u, window)
    u.shot(keep_as="roof-slab-form")
    road.step("refresh-elevations", refresh_elevations, u)
    road.step("roof-settings-page", roof_settings_page, u)
    # The docked panel narrowed the view: the grid is looked for again, the whole floor shown.
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    after = steps.whole_grid(u, region)
    screen = u.shot(keep_as="after-refresh")
    for first, second in (("1/A", "2/B"), ("2/A", "3/B")):
        inside = orange_in_box(screen, after.box(first, second))
        outside = orange_in_box(screen, after.box(first.replace("A", "B"), second.replace("B", "C")))
        steps.expect(inside > outside + 200, "after 刷新标高, the roof between %s and %s: %d orange pixels, "
                     "%d in the bay above" % (first, second, inside, outside))
    road.step("column-wall", road_column_wall.draw_column_wall, u, window, "1/A", "2/B")
    grid, _ = road.step("column-wall-above", road_column_wall.draw_column_wall, u, window, "1/B", "3/C")
    before = road.step("bottom-slabs-in-range", bottom_slabs_in_range, u, window, grid)
    screen = u.shot(keep_as="bottom-slabs")
    panel = blue_in_box(screen, grid.box("2/A", "3/B"))
    free = blue_in_box(screen, grid.box("3/A", "4/B"))
    steps.expect(panel > before + 200 and panel > free + 200,
                 "批量布置 with a right click: %d blue pixels in the panel 2/A-3/B beside the column-walls "
                 "(%d before), %d in the bay 3/A-4/B" % (panel, before, free))
    # The box from below A to above B, begun and ended clear of the column-walls, which a press
    # there would pick; `grid` names the axes the walls' fill hides from the grid finder.
    steps.formwork_report(road, window, lambda _: road_pile_cap.up_from_lower_left(grid.box("2/A", "3/B", margin=20)),
                          "roof_slab.xlsx",
                          lambda rows: steps.expect_member_formwork(rows, SLAB, SLAB_FORMWORK, 0.002,
                                                                    "the bottom slab's formwork", SLAB_FORMULA),
                          FLOOR)
    road.step("roof-slab-concrete", read_slab_concrete, road)
    steps.quit_without_saving(road, window)


def read_slab_concrete(road):
    """The floor's 砼量 shown and exported: the bottom slab's row reads its volume."""
    u = road.user
    report = steps.open_report(u)
    steps.report_floor(u, report, FLOOR)
    steps.show_concrete_report(u, report, FLOOR)
    path = road.path("out", "roof_slab_concrete.xlsx")
    steps.export_report(u, report, path)
    got = steps.read_report_workbook(path).get(SLAB, (None, None))
    steps.expect(got[1] is not None and abs(got[1] - SLAB_CONCRETE) < 0.002,
                 "the bottom slab's concrete: %r, not %r" % (got, SLAB_CONCRETE))
    steps.close_report(u, report)


def bottom_slabs_in_range(u, window, grid):
    """The roof-slab form again (the column-wall form took the side panel), its "批量布置", a
    first point and a right click at the second: a bottom slab in every panel of the floor.
    The view stays as the column-wall form left it (both forms share the side panel), so
    `grid` still names its axes: the walls' fill hides axes 1 and 2 from the grid finder.
    Answers the blue pixels in the panel 2/A-3/B before."""
    steps.member_family(u, "板")
    open_roof_slab_form(u)
    region = steps.view_region(u, window)
    before = blue_in_box(u.shot(), grid.box("2/A", "3/B"))
    away = (region[0] + region[2] // 2, region[1] + 20)
    u.click_text("批量布置")
    steps.wait_first_prompt(u, "指定布筋范围起点", away, inside=grid.point("4/B"))
    u.click(*away)
    steps.wait_prompt(u, "右键确认自动布板", away)
    u.click(*away, button=3)
    u.move(*away)
    u.wait_no_text("指定布筋范围", size=steps.PROMPT_SIZE)
    return before


def pixels_in_box(screen, box, colour):
    """The pixels inside the box, its edges included, whose (r, g, b) the test `colour` takes."""
    (x0, y0), (x1, y1) = box
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    count = 0
    for y in range(top - 3, bottom + 4):
        for x in range(left - 3, right + 4):
            count += colour(*screen.pixel(x, y))
    return count


def blue_in_box(screen, box):
    """The pixels of the bottom-slab colour (3, 117, 196) inside the box, its edges included: its
    outline in full and its fill, which lets 40 percent of it over the black view."""
    return pixels_in_box(screen, box, lambda r, g, b: b > r + 50 and b > g + 20)


def draw_roofs(u, window):
    """"绘制屋面": a typed elevation, four corners and a right click for each roof."""
    steps.member_family(u, "板")
    region = steps.view_region(u, window)
    steps.ribbon_button(u, "绘制屋面", panel="屋面板")
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "指定标高位置点", away)
    grid = steps.whole_grid(u, region)
    screen = u.shot()
    before = (orange_in_box(screen, grid.box("1/A", "2/B")), orange_in_box(screen, grid.box("2/A", "3/B")))
    # A text that begins with no number changes nothing and is not spoken of; the 3.6 typed
    # after it is read only once "abc" has been, so when its prompt shows (no longer 随层, the
    # floor top), the prompt line has had its time to speak of "abc".
    u.type("abc")
    u.key("Return")
    u.type("3.6")
    u.key("Return")
    wait_prompt_without(u, "指定标高位置点", "随层", away)
    screen = u.shot(keep_as="roof-elevation-abc")
    status = (0, screen.height - 40, screen.width, 40)
    said = u.find_text("不是标高", screen=screen, region=status)
    steps.expect(not said, "the prompt line speaks of the typed abc at %r" % (said,))
    for corners in (FIRST_ROOF, SECOND_ROOF):
        for n, corner in enumerate(corners):
            if corners is SECOND_ROOF and corner in SECOND_ROOF_LEVELS:
                u.type(SECOND_ROOF_LEVELS[corner])
                u.key("Return")
                steps.wait_prompt(u, "指定标高位置点", away)
            steps.click_snapped(u, grid.point(corner))
            steps.wait_prompt(u, "指定下一个位置点" if n >= 2 else "指定标高位置点", away)
        u.click(*away, button=3)
        steps.wait_prompt(u, "指定标高位置点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定标高位置点", size=steps.PROMPT_SIZE)
    return grid, before


def wait_prompt_without(u, text, gone, near, timeout=30):
    """The prompt `text` beside the pointer once it no longer holds `gone`."""
    deadline = time.monotonic() + timeout
    while True:
        steps.wait_prompt(u, text, near, timeout=timeout)
        if not u.find_text(gone, size=steps.PROMPT_SIZE):
            return
        if time.monotonic() > deadline:
            raise steps.ScenarioError("the prompt %r still holds %r after %d s" % (text, gone, timeout))
        time.sleep(0.5)


TOO_FEW_CORNERS = "屋面未生成"


def roof_from_a_box(u, window, grid, first, second):
    """"绘制屋面", a box dragged between two axis points and a right click: the command ends, its
    prompt gone from beside the pointer, and the prompt line says nothing of it; nothing
    orange between the points."""
    region = steps.view_region(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.ribbon_button(u, "绘制屋面", panel="屋面板")
    steps.wait_prompt(u, "指定标高位置点", away)
    (x0, y0), (x1, y1) = grid.box(first, second)
    before = orange_in_box(u.shot(), ((x0, y0), (x1, y1)))
    u.drag(x0, y0, x1, y1)
    u.click(x1, y1, button=3)
    u.move(*away)
    u.wait_no_text("指定标高位置点", size=steps.PROMPT_SIZE)
    screen = u.shot(keep_as="roof-from-a-box")
    status = (0, screen.height - 40, screen.width, 40)
    steps.expect(not u.find_text(TOO_FEW_CORNERS, screen=screen, region=status),
                 "the prompt line speaks of the roof a box did not make")
    after = orange_in_box(screen, ((x0, y0), (x1, y1)))
    steps.expect(after < before + 100, "a roof drawn from a box between %s and %s: %d orange pixels, %d before" %
                 (first, second, after, before))


# The beam module's ribbon picture that its 屋面板 button shares with the beam tables' buttons.
TABLES_PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "plugins", "korvath",
                              "entry", "resources", "ribbon_138.bmp")


def roof_slab_button(u):
    """The caption of the ribbon button "屋面板": the one in the row of "绘制屋面", not the group's
    caption below them; and whether the group, folded, was opened for it."""
    opened = not u.find_text("绘制屋面", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    if opened:
        u.click_text("屋面板", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    draw = u.wait_text("绘制屋面", size=steps.RIBBON_SIZE)
    boxes = u.find_text("屋面板", size=steps.RIBBON_SIZE, every=True)
    steps.expect(boxes, "no 屋面板 caption on the ribbon")
    button = min(boxes, key=lambda b: abs(b.centre[1] - draw.centre[1]) + 0.01 * abs(b.centre[0] - draw.centre[0]))
    return button, opened


def expect_roof_slab_picture(u):
    """Above the caption of "屋面板" the ribbon draws bitmap 138 (white is the ribbon's key: it is
    looked for with its white left out)."""
    picture = os.path.join(u.folder, "picture-tables-138.ppm")
    subprocess.run(["convert", TABLES_PICTURE, "-fill", "magenta", "-opaque", "white", "-depth", "8",
                    "ppm:" + picture], check=True)
    button, opened = roof_slab_button(u)
    above = (button.x - 30, max(0, button.y - 50), button.width + 60, 52)
    found = u.wait_for("the tables' picture on 屋面板", lambda s: (u.find_picture(picture, screen=s, region=above)
                                                                 or [None])[0], timeout=15)
    steps.expect(found is not None, "屋面板 does not show the tables' picture")
    if opened:
        # The folded group's button closes its drop-down again, as the next step finds it.
        u.click_text("屋面板", size=steps.RIBBON_SIZE, region=steps.RIBBON)
        u.wait_no_text("绘制屋面", size=steps.RIBBON_SIZE)


def open_roof_slab_form(u):
    """The ribbon button "屋面板" of the group "屋面板": the button's caption is the one in the row
    of "绘制屋面", not the group's caption below them."""
    button, _ = roof_slab_button(u)
    u.click(*button.centre)
    for text in ("多点布置", "批量布置", "板厚"):
        u.wait_text(text)


def typed_slab_thickness(u, window):
    """The form's 板厚 typed over with 900 and left for 名称, then with "100abc": each goes to
    the thickness setter as the number at its front (900 held at 500, 100abc 100), without a
    message box (the box writes Arial, which the screen reader does not read: the box's own text
    is not looked at; the 100 the bottom slab below is worked at shows the second). A click on
    the pane's empty part below the form then lets the next click reach what it is meant for."""
    # Here, not at the top: the values' road takes type_in_row from the raft's, which this
    # road's neighbours import.
    import road_values
    side = road_values.side_pane(u, window)
    for typed in ("900", "100abc"):
        road_values.type_into_box(u, "板厚", typed, "名称", side)
        road_values.expect_no_box(u, "板厚", typed)
    x, y, w, h = side
    u.click(x + w // 2, y + h - 40)
    time.sleep(0.5)


def open_roof_settings_page(u):
    """工程设置 (the first button of the floor pane's bar) on its page 屋面板: the dialog's box and
    the grid row 起步距 of 面筋 (the first of the three, its name the leftmost) with its value's box."""
    dialog = steps.open_project_settings(u, "屋面板")
    x, y, w, h = dialog
    u.wait_text("删除长度", region=dialog)
    rows = u.find_text("起步距", region=dialog, every=True)
    left = min(r.x for r in rows)
    row = min((r for r in rows if r.x < left + 20), key=lambda r: r.y)
    # The value column starts where the group rows' summaries do: right of the indented names.
    value = (row.x + row.width + 20, row.y - 4, 100, row.height + 8)
    return dialog, row, value


def roof_settings_page(u):
    """The page 屋面板 of 工程设置: 面筋's 起步距 typed over with "100" and Return shows it; 确定
    takes it, and the page opened again shows "100" there while 底筋 and 盖筋 keep "S/2". (A
    typed "S/3" would not do: the text finder takes it for the "S/2" it replaces.)"""
    dialog, row, value = open_roof_settings_page(u)
    x, y, w, h = dialog
    u.wait_text("S/2", region=value)
    u.click(value[0] + 20, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type("100")
    u.key("Return")
    u.wait_text("100", region=value)
    u.click_text("确定", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")
    dialog, row, value = open_roof_settings_page(u)
    x, y, w, h = dialog
    u.wait_text("100", region=value)
    screen = u.shot(keep_as="roof-settings-page")
    steps.expect(not u.find_text("S/2", screen=screen, region=value), "面筋's 起步距 went back to S/2")
    below = (value[0], row.y + row.height, value[2], y + h - row.y - row.height - 60)
    steps.expect(len(u.find_text("S/2", screen=screen, region=below, every=True)) >= 2,
                 "底筋 and 盖筋 keep their 起步距 S/2")
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def refresh_elevations(u):
    """"刷新标高" (REROOF): its prompt comes and goes."""
    steps.ribbon_button(u, "刷新标高", panel="屋面板")
    u.wait_no_text("刷新当前屋面折梁", size=steps.PROMPT_SIZE)


def orange_in_box(screen, box):
    """The pixels of the roof colour (196, 117, 3) inside the box, its edges included."""
    return pixels_in_box(screen, box, lambda r, g, b: r > 150 and 70 < g < 160 and b < 60)
