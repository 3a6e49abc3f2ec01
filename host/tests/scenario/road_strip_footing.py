"""The strip footing's road: a new project, 1层 made current, an axis grid, the family "基础"
and its "条形基础", whose side panel shows the footing's cross-section standing on its base
(the edge over the whole width below the stem's top, the green width chains under it) and
"绘 制"; the footing
is drawn along the axis A from 1/A to 3/A (the picked line its left outer edge, the section
line the drawing starts on) and the command ended with Esc. "计算模板" over the footing, and the
report ("查看报表") exported: the footing 条基编号 is listed with its formwork. On the way,
"整层三维" shows the footing's body in 3D, seen from the south-west, and "关闭三维" the plan again.
Before it, with the property pane raised, the footing picked on its edge: its row 宽 (600/240/600)
takes the runs of digits of the text, the first three, without a word, the row showing the widths
given: "600ab" is W1 600, shown 600; "800 240 500 9" shows 800/240/500; "600.4/240/600" is the widths 600, 4
and 240, shown 600/4/240; 600/240/600 puts the section back. Only 70000, past the 16 bits a
width is kept in, is refused on the prompt line ("宽 70000 不在 0～65535 之间"), the row showing
600/240/600 again. Its row 顶标高(m)
typed over with -0.5 shows -0.500(5.500) (1层's top at 6.0) and, at once, its row 底标高(m) the
bottom 800 below it, -1.300(4.700), where it kept showing -0.800(5.200) until the footing was
picked again.
After the report, the panel's total under the section (1440, from 600 + 240 + 600), typed over
with 1641:
its half beside the stem, (1641 - 240) / 2 = 700.5, is cut to 700 for each wing without a word
(no "两翼不能等分…" on the prompt line), and both wings show 700.
"""

import time

import steps
# road_raft_formwork imports this road: its names are looked up when a step runs.
import road_raft_formwork

PROJECT = "新工程"
FLOOR = "1层"
FOOTING = "条基编号"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("strip-footing", draw_strip_footing, u, window, "1/A", "3/A")
    u.shot(keep_as="strip_footing")
    road.step("property-pane", steps.raise_property_pane, u)
    road.step("width-row", width_row, u, window)
    road.step("bottom-follows-top", bottom_follows_top, u, window)
    road.step("floor-3d", show_floor_3d, u, window)
    u.shot(keep_as="strip_footing_3d")
    road.step("floor-3d-closed", close_floor_3d, u)

    def listed(rows):
        formula, value = rows.get(FOOTING, (None, None))
        steps.expect(formula is not None and (value or 0) > 0,
                     "the workbook's row of %s: %r (rows %r)" % (FOOTING, rows.get(FOOTING), sorted(rows)))

    steps.formwork_report(road, window, lambda g: g.box("1/B", "3/A", margin=100), "strip_footing.xlsx", listed,
                          FLOOR)
    # Last: the panel it opens again narrows the view that the steps before find the grid in.
    road.step("section-total", section_total, u, window)
    steps.quit_without_saving(road, window)


def draw_strip_footing(u, window, first, second):
    """The panel's "绘 制": a start and an end point on axis points, then Esc."""
    steps.member_family(u, "基础")
    steps.ribbon_button(u, "条形基础", panel="基础构件")
    region = steps.view_region(u, window)
    x, y, w, h = region
    button = u.wait_text("绘 制")
    expect_section_upright(u.shot(keep_as="strip_footing_section"), (x + w, y, button.x + button.width - x - w,
                                                                      button.y - y))
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    u.click(*button.centre)
    away = (x + w // 2, y + 20)
    steps.wait_first_prompt(u, "指定起点", away, (x + w // 3, y + h // 3))
    steps.click_snapped(u, grid.point(first))
    steps.wait_prompt(u, "指定终点", away)
    steps.click_snapped(u, grid.point(second))
    steps.wait_prompt(u, "指定起点", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
    return grid


# The section's texts as the formwork edition's schematic places them, in its units: the left
# wing's width at x 260, the stem's at 680, both at y -90, the total at x 660, y -170.
WING_TO_STEM = 420
STEM_TO_TOTAL = (-20, 80)
# The section's numbers, scaled with the pane (as road_values reads them).
SECTION_SIZES = (9, 10, 11)


def section_total(u, window):
    """The 条形基础 panel's total under the section, found from the wing's and the stem's texts
    (the total itself is crossed by a tick of the widths' chain, which the screen reader cannot
    read through), clicked and typed over with 1641, the edit ended by a click above the
    section: the wings take 700 each, and the prompt line says nothing of the half millimetre."""
    steps.ribbon_button(u, "条形基础", panel="基础构件")
    button = u.wait_text("绘 制")
    x, y, w, h = steps.view_region(u, window)
    section = (x + w, y, 1600 - x - w, button.y - y)
    stem = u.wait_text("240", region=section, size=SECTION_SIZES)
    wings = u.find_text("600", region=section, size=SECTION_SIZES, every=True)
    left = min((b for b in wings if b.centre[0] < stem.centre[0]), key=lambda b: stem.centre[0] - b.centre[0])
    scale = (stem.centre[0] - left.centre[0]) / WING_TO_STEM
    total = (int(stem.centre[0] + STEM_TO_TOTAL[0] * scale), int(stem.centre[1] + STEM_TO_TOTAL[1] * scale))
    u.click(*total)
    time.sleep(0.5)
    u.type("1641")
    u.click(stem.centre[0], stem.centre[1] - 60)
    time.sleep(1)
    u.shot(keep_as="section-total-1641")
    both = u.wait_for("both wings at 700", lambda s: (
        lambda found: found if len(found) >= 2 else None)(
        u.find_text("700", screen=s, region=section, size=SECTION_SIZES, every=True)))
    steps.expect(len(both) >= 2, "the wings after a total of 1641: %r" % (both,))
    screen = u.shot()
    status = (0, screen.height - 40, screen.width, 40)
    steps.expect(not u.find_text("两翼", screen=screen, region=status),
                 "the prompt line speaks of the total's uneven split")


def footing_edge(u, window):
    """A point on the footing's drawn edge along A, a quarter of the way from 1/A (clear of the
    axis 2 crossing it)."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("3/A")
    return ((3 * ax + bx) // 4, (3 * ay + by) // 4)


def width_row(u, window):
    """The footing picked, its row 宽 typed over: the text's runs of digits, the first three, are
    the widths, taken without a word; only a width past 16 bits is refused aloud, the widths
    staying. "600.4/240/600" moves the footing's edges (a stem of 4): 600/240/600 is typed back
    while the footing is still picked, the edge the picks aim at then where it was."""
    edge = footing_edge(u, window)
    for typed, shown, said in (("600ab", "600", None),
                               ("70000", "600/240/600", "宽 70000 不在 0～65535 之间"),
                               ("800 240 500 9", "800/240/500", None)):
        u.click(*edge)
        road_raft_formwork.type_in_row(u, window, "宽", typed, shown, "strip-width-" + typed.replace("/", "-"))
        if said is not None:
            steps.wait_status(u, said)
        else:
            expect_nothing_refused(u, typed)
    u.click(*edge)
    pane = road_raft_formwork.PROPERTY_PANE
    row = road_raft_formwork.still_row(u, "宽")
    for typed, shown in (("600.4/240/600", "600/4/240"), ("600/240/600", "600/240/600")):
        u.click(pane[0] + pane[2] * 3 // 4, row.centre[1])
        time.sleep(0.5)
        u.key("ctrl+a")
        u.type(typed)
        u.key("Return")
        time.sleep(1)
        u.wait_text(shown, region=pane)
        u.shot(keep_as="strip-width-" + typed.replace("/", "-"))
        expect_nothing_refused(u, typed)
    x, y, w, h = steps.view_region(u, window)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("宽", region=pane)


def expect_nothing_refused(u, typed):
    """The prompt line does not name the text just typed, as a refusal of it would."""
    screen = u.shot()
    status = (0, screen.height - 40, screen.width, 40)
    steps.expect(not u.find_text(typed, screen=screen, region=status), "the prompt line names %r" % typed)


def bottom_follows_top(u, window):
    """The footing picked, its row 顶标高(m) typed over with -0.5: the row 底标高(m) below it shows
    the new bottom (-0.5 - 0.4 - 0.4 = -1.3 from the floor's top; 6.0 - 1.3 = 4.7) without the
    footing being picked again."""
    x, y, w, h = steps.view_region(u, window)
    pane = road_raft_formwork.PROPERTY_PANE
    u.click(*footing_edge(u, window))
    row = u.wait_text("顶标高(m)", region=pane)
    bottom = u.wait_text("底标高(m)", region=pane)
    u.wait_text("-0.800(5.200)", region=(pane[0], bottom.y - 4, pane[2], bottom.height + 8))
    u.click(pane[0] + pane[2] * 3 // 4, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type("-0.5")
    u.key("Return")
    time.sleep(1)
    u.wait_text("-0.500(5.500)", region=(pane[0], row.y - 4, pane[2], row.height + 8))
    u.wait_text("-1.300(4.700)", region=(pane[0], bottom.y - 4, pane[2], bottom.height + 8))
    u.shot(keep_as="strip-bottom-follows-top")
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("顶标高(m)", region=pane)


def _dark(p):
    # The outline is black, smoothed over two rows; the grey lines inside the section stay
    # lighter.
    return max(p) < 120 and max(p) - min(p) < 24


def _green(p):
    # Smoothed lines come lighter: green is what stands clearly above red and blue.
    return p[1] > 90 and p[1] > p[0] + 40 and p[1] > p[2] + 40


def expect_section_upright(screen, region):
    """The panel's cross-section in `region` (the pane above its button): for each row the
    longest unbroken run of dark pixels. The base's underside is the one edge over the whole
    width (600 + 240 + 600); the stem's top runs over its 240 alone, about a sixth of it and
    about its middle. The stem's top lies above the base's underside, and the green pixels
    within the base's width (the width chains; the heights stand right of it) lie below it."""
    x0, y0, w, h = region
    runs = []
    green = []
    for y in range(y0, y0 + h):
        best, best_left, run = 0, 0, 0
        for x in range(x0, x0 + w):
            p = screen.pixel(x, y)
            if _green(p):
                green.append((x, y))
            run = run + 1 if _dark(p) else 0
            if run > best:
                best, best_left = run, x - run + 1
        runs.append((best, best_left, y))
    base, base_left, base_row = max(runs)
    steps.expect(base > 60, "no edge of the section's outline in the panel: %r" % (region,))
    middle = base_left + base // 2
    stem = [y for run, left, y in runs
            if base < run * 8 and run * 4 < base and abs(left + run // 2 - middle) < base // 10]
    steps.expect(stem, "no stem's top over the base (%d wide at row %d)" % (base, base_row))
    steps.expect(stem[0] < base_row, "the stem's top at row %d lies under the base at row %d" %
                 (stem[0], base_row))
    chains = [(x, y) for x, y in green if base_left <= x < base_left + base]
    steps.expect(len(chains) > base, "the width chains: %d green pixels under the base" % len(chains))
    over = [(x, y) for x, y in chains if y <= base_row]
    steps.expect(not over, "green of the width chains over the base at row %d: %r" % (base_row, over[:3]))


def show_floor_3d(u, window):
    """"整层三维": the floor's members in 3D on the view's black; the footing's body shows
    as a patch of lit faces in it."""
    region = steps.view_region(u, window)
    steps.ribbon_button(u, "整层三维", tab="开始", panel="视图")
    u.wait_text("关闭三维", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    # Seen from the south-west, the footing's stem stands on its wider bottom.
    steps.ribbon_button(u, "三维视图", tab="开始", panel="视图")
    u.click_text("西南视图", size=steps.RIBBON_SIZE)
    lit = u.wait_for("the footing's faces in 3D", lambda s: _lit_pixels(s, region) or None, timeout=30)
    steps.expect(lit > 500, "lit pixels of the 3D view: %d" % lit)
    return lit


def _lit_pixels(screen, region):
    """The view's grey pixels, neither black nor white nor a line colour: shaded faces (the
    plan draws the footing's outline and texts white, the axes in colour)."""
    x, y, w, h = region
    count = 0
    for r in range(y + 10, y + h - 10, 3):
        for c in range(x + 10, x + w - 10, 3):
            p = screen.pixel(c, r)
            if 60 < max(p) < 230 and max(p) - min(p) < 40:
                count += 1
    return count if count > 500 else 0


def close_floor_3d(u):
    """"关闭三维" leaves the 3D view for the plan again."""
    steps.ribbon_button(u, "关闭三维", tab="开始", panel="视图")
    u.wait_text("整层三维", size=steps.RIBBON_SIZE, region=steps.RIBBON)
