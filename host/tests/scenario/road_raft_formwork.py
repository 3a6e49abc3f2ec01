"""The raft's formwork road: a new project, 1层 made current, an axis grid, the family "基础"
and its "筏板基础"; the panel's "对角线" draws a raft B1 over the axis points 1/C and 4/A, 9000 ×
6000 with the panel's thickness 700; on the 下柱墩 page its sketch's length refuses 70000, which
its 16 bits would wrap to 4464, in the message box "下柱墩" ("尺寸 70000 不在 0～65535 之间"),
showing 3000 again; "放置", four spaces to hold the pier
by its centre, and a click on 3/B place the page's pier 柱墩-1 (3000 × 3000, 300 under the raft,
slopes of 300); a click inside the pier, within the raft's fill, selects the pier: the
property pane lists its row 尺寸. Typed over there, "abc", which holds no three numbers, leaves
the size as it stands;
"2000x2000x300" is taken, one "撤销" brings 3000x3000x300 back, and typed once more it stays. "计算模型" on the ribbon builds the floor's foundation model and answers
"模型已生成" in a box "模型"; "整层三维" from the south-west shows the raft's model, its top and
two sides lit in different shades of its orange, and "关闭三维" the plan again; "计算模板" over the raft, and the report ("查看报表") exported,
lists B1 and 柱墩-1 with the formwork their models give.

Worked by hand from the members' model faces and their formwork flags (downward and side
faces are formwork less what lies against them, upward faces none; GB 50854: a face in
contact with another member's concrete gets no formwork):
- B1: the underside 6.0 × 9.0 = 54.0 m², less where it rests on the pier's top (below); the
  four sides 0.7 × (6.0 + 6.0 + 9.0 + 9.0) = 21.0 m² (nothing touches them); its top none.
- 柱墩-1 as placed (3000 × 3000, 300 deep): its foot 3.0 × 3.0 = 9.0 m²; four slopes rising
  300 over a run of 300, each a trapezoid of 3.0 at the foot and 3.6 at the raft, slant
  0.3 × √2 = 0.42426: (3.0 + 3.6) / 2 × 0.42426 = 1.400 m² each; its top against the raft none:
  9.0 + 4 × 1.400 = 14.6 m².
- 柱墩-1 as typed in the property pane (2000 × 2000, 300 deep, the same slopes): its foot
  2.0 × 2.0 = 4.0 m²; each slope (2.0 + 2.6) / 2 × 0.42426 = 0.97580 m²: 4.0 + 4 × 0.97580 =
  7.903 m². Its top, 2.0 + 2 × 0.3 = 2.6 square, lies against the raft's underside: B1 is
  54.0 − 2.6 × 2.6 + 21.0 = 68.24 m² (the 3000 pier as placed would take 3.6 × 3.6 = 12.96
  m² from it).
"""

import time

import steps
import road_strip_footing
from road_raft import draw_raft, open_raft_panel

PROJECT = "新工程"
FLOOR = "1层"
RAFT = "B1"
RAFT_AREA = 68.24
# The terms of the raft's area formula, in metres: the underside and the four sides, and
# after them what is taken off: the pier's top under the raft.
TERMS = sorted(["6.0*9.0", "0.7*(6.0+6.0+9.0+9.0)"])
DEDUCTION = "2.6*2.6"
PIER = "柱墩-1"
PIER_SIZE = "3000x3000x300"
# The size typed over the pier's in the property pane before the model is built.
NEW_SIZE = "2000x2000x300"
PIER_AREA = 7.903
# The pier sketch's numbers, scaled with the pane.
SKETCH_SIZES = (7, 8, 9)


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("property-pane", steps.raise_property_pane, road.user)
    road.step("raft-panel", open_raft_panel, u, window)
    grid = road.step("raft", draw_raft, u, window, lambda g: (g.point("1/C"), g.point("4/A")), snapped=True)
    road.step("pier-sketch-refused", refuse_sketch_length, u, window)
    road.step("pier", place_pier, u, window, grid.point("3/B"))
    road.step("pier-picked", pick_pier, u, window, grid.point("3/B"))
    road.step("pier-size-no-numbers", type_pier_size, u, window, grid.point("3/B"), "abc", PIER_SIZE)
    road.step("pier-size-typed", type_pier_size, u, window, grid.point("3/B"), NEW_SIZE, NEW_SIZE)
    road.step("pier-size-undone", undo_pier_size, u, window, grid.point("3/B"))
    road.step("pier-size-typed-again", type_pier_size, u, window, grid.point("3/B"), NEW_SIZE, NEW_SIZE)
    road.step("model", build_model, u, window)
    road.step("model-3d", show_model_3d, u, window)
    u.shot(keep_as="raft-3d")
    road.step("model-3d-closed", road_strip_footing.close_floor_3d, u)
    road.step("formwork", compute_formwork, u, window)
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    path = road.path("out", "raft.xlsx")
    road.step("export", steps.export_report, u, report, path)
    check(steps.read_report_workbook(path))
    road.step("report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window)


def refuse_sketch_length(u, window):
    """The 下柱墩 page's sketch: its length 3000, under the pier's plan, clicked and typed over
    with 70000, the edit ended by a click on the sketch above it: the message box "下柱墩"
    refuses it, a size its 16 bits cannot hold, naming the range 0～65535, and the sketch shows
    3000 again, the pier then placed at 3000 × 3000."""
    # Here, not at the top: the values' road takes type_in_row from this one.
    import road_values
    u.click_text("下柱墩")
    u.wait_text("对角放置")
    side = road_values.side_pane(u, window)
    lengths = u.wait_for("the sketch's length 3000",
                         lambda s: u.find_text("3000", screen=s, region=side, size=SKETCH_SIZES, every=True))
    # The width, 3000 too, is written upright beside the plan: the length lies lowest.
    length = max(lengths, key=lambda b: b.y)
    u.click(*length.centre)
    time.sleep(0.5)
    u.type("70000")
    u.click(length.centre[0], length.centre[1] - 60)
    road_values.expect_refusal(u, "下柱墩", "尺寸 70000 不在", "0～65535 之间")
    u.wait_text("3000", region=(length.x - 20, length.y - 10, length.width + 40, length.height + 20),
                size=SKETCH_SIZES)


def place_pier(u, window, point):
    """The 下柱墩 page's "放置": four spaces move the reference point round the pier to its
    centre, a click on the axis point places it, and Escape ends the command."""
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    u.click_text("下柱墩")
    both = u.wait_text("对角放置")
    # "放置" is also inside "对角放置": its own button is the one left of that.
    place = [b for b in u.find_text("放置", every=True) if b.x + b.width < both.x + both.width // 2]
    steps.expect(place, "the button 放置 left of 对角放置")
    u.click(*min(place, key=lambda b: b.x).centre)
    steps.wait_first_prompt(u, "指定点【正常】", away, (x + w // 3, y + h // 3))
    for _ in range(4):
        u.key("space")
        time.sleep(0.5)
    steps.wait_prompt(u, "指定点【正常】", away)
    # The grid as the raft's drawing left it: the pier's picture under the pointer may hide
    # part of it now.
    steps.click_snapped(u, point)
    steps.wait_prompt(u, "指定点【正常】", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定点", size=steps.PROMPT_SIZE)
    return True


# The property pane under the floor list, left of the view.
PROPERTY_PANE = (0, 690, 370, 240)


def pick_pier(u, window, centre):
    """A click a little off the pier's centre, inside it and inside the raft around it: the pier
    is selected, not the raft, and the property pane shows its 尺寸; Escape clears it."""
    x, y, w, h = steps.view_region(u, window)
    u.click(centre[0] + 12, centre[1] + 12)
    u.wait_text("尺寸", region=PROPERTY_PANE)
    u.shot(keep_as="pier-picked")
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("尺寸", region=PROPERTY_PANE)
    return True


def still_row(u, name):
    """The pane's row `name` once two looks in a row find it in one place: a wheel the pane
    has not taken yet moves the rows after the look that found it, and the click meant for
    its value would land on another row."""
    last = [None]

    def probe(screen):
        found = u.find_text(name, screen=screen, region=PROPERTY_PANE)
        place = (found[0].x, found[0].y) if found else None
        if place is not None and place == last[0]:
            return found[0]
        last[0] = place
        return None
    return u.wait_for("the row %r lying still" % name, probe)


def type_in_row(u, window, name, text, shown, keep_as):
    """With a member selected, the value cell of its pane row `name` (right of the name, in the
    grid's value column) typed over and Return: the pane then shows `shown` (a refused text leaves
    the old value); Escape clears the selection and the pane."""
    x, y, w, h = steps.view_region(u, window)
    row = still_row(u, name)
    u.click(PROPERTY_PANE[0] + PROPERTY_PANE[2] * 3 // 4, row.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)
    u.key("Return")
    time.sleep(1)
    u.wait_text(shown, region=PROPERTY_PANE)
    u.shot(keep_as=keep_as)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text(name, region=PROPERTY_PANE)
    return True


def type_pier_size(u, window, centre, text, shown):
    """The pier picked, its 尺寸 typed over in the property pane and Return: the pane then shows
    `shown` (a text without three numbers leaves the size as it stands); Escape clears it."""
    u.click(centre[0] + 12, centre[1] + 12)
    return type_in_row(u, window, "尺寸", text, shown, "pier-size-" + text)


def undo_pier_size(u, window, centre):
    """One "撤销" takes the typed size back whole: the pier picked again shows its old 尺寸."""
    x, y, w, h = steps.view_region(u, window)
    steps.ribbon_button(u, "撤销", tab="开始")
    time.sleep(1)
    u.click(centre[0] + 12, centre[1] + 12)
    u.wait_text(PIER_SIZE, region=PROPERTY_PANE)
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("尺寸", region=PROPERTY_PANE)
    return True


def compute_formwork(u, window):
    """"计算模板" over every member of the floor: a box over the whole view once the pick
    has reset it, which shows the axes 1 to 4 whole. (The raft covers the grid's lines, which
    the box of steps.compute_formwork is found by.)"""
    steps.ribbon_button(u, "计算模板")
    x, y, w, h = steps.view_region(u, window)
    steps.wait_prompt(u, "选择要计算的构件", (x + 20, y + 20))
    time.sleep(2)
    steps.drag_box(u, (x + 5, y + 5), (x + w - 6, y + h - 6))
    u.click(x + w - 6, y + h - 6, button=3)
    u.wait_window("模板计算")
    u.click_text("确定")
    u.wait_window_gone("模板计算")
    steps.wait_formwork_run_ended(u)
    return True


def show_model_3d(u, window):
    """"整层三维" seen from the south-west: the raft's model faces in its own colour, its top and
    the two sides in view each lit differently."""
    region = steps.view_region(u, window)
    # A click that the ribbon did not take (the button stays 整层三维) is given once more.
    for attempt in (1, 2):
        steps.ribbon_button(u, "整层三维", tab="开始", panel="视图")
        u.move(region[0] + region[2] // 2, region[1] + region[3] // 2)
        try:
            u.wait_text("关闭三维", size=steps.RIBBON_SIZE, region=steps.RIBBON)
            break
        except steps.ScenarioError:
            if attempt == 2 or not u.find_text("整层三维", size=steps.RIBBON_SIZE, region=steps.RIBBON):
                raise
    steps.ribbon_button(u, "三维视图", tab="开始", panel="视图")
    u.click_text("西南视图", size=steps.RIBBON_SIZE)
    shades = u.wait_for("the raft's lit model faces in 3D", lambda s: _orange_shades(s, region) or None, timeout=30)
    steps.expect(len(shades) >= 3, "shades of the raft's faces in 3D: %r" % shades)
    return shades


def _orange_shades(screen, region):
    """The shades of the raft's orange that cover a face's worth of the view each: the plan's
    hatch is one shade, a lit body shows one per face turned to the light differently."""
    x, y, w, h = region
    shades = {}
    for r in range(y + 10, y + h - 10, 3):
        for c in range(x + 10, x + w - 10, 3):
            red, green, blue = screen.pixel(c, r)
            if 60 < red and red > green + 30 and red > blue + 60:
                shades[red // 8] = shades.get(red // 8, 0) + 1
    wide = sorted(level * 8 for level, count in shades.items() if count >= 150)
    return wide if len(wide) >= 3 else None


def build_model(u, window):
    """"计算模型" on the ribbon's 筏板基础编辑 group: the box "模型" says "模型已生成"."""
    steps.ribbon_button(u, "计算模型", panel="筏板基础编辑")
    u.wait_window("模型")
    u.wait_text("模型已生成")
    steps.answer_message(u, "模型", "确定")
    return True


def terms_of(formula):
    """The terms of a formula joined by "+" outside brackets, the lengths inside a term's
    brackets in order (the report lists the sides in the order of the faces)."""
    terms, depth, start = [], 0, 0
    for i, c in enumerate(formula):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if c == "+" and depth == 0:
            terms.append(formula[start:i])
            start = i + 1
    terms.append(formula[start:])
    out = []
    for t in terms:
        if "(" in t and t.endswith(")"):
            head, inner = t[:-1].split("(", 1)
            t = head + "(" + "+".join(sorted(inner.split("+"))) + ")"
        out.append(t)
    return sorted(out)


def check(rows):
    formula, value = rows.get(RAFT, (None, None))
    steps.expect(formula is not None, "the workbook lists %s: %r" % (RAFT, rows))
    terms, _, deduction = formula.partition("-")
    steps.expect(terms_of(terms) == TERMS and deduction == DEDUCTION,
                 "the formula of %s: %r, not the terms %r less %s" % (RAFT, formula, TERMS, DEDUCTION))
    steps.expect(abs((value or 0) - RAFT_AREA) < 1e-6, "the formwork of %s: %r, not %r" % (RAFT, value, RAFT_AREA))
    formula, value = rows.get(PIER, (None, None))
    steps.expect(formula is not None and "2.0*2.0" in formula, "the workbook's row of %s: %r" % (PIER, rows))
    steps.expect(abs((value or 0) - PIER_AREA) < 0.0015, "the formwork of %s: %r, not %r" % (PIER, value, PIER_AREA))
    total = rows.get("总计", (None, 0))[1] or 0
    steps.expect(abs(total - RAFT_AREA - PIER_AREA) < 0.002, "the total: %r" % (rows.get("总计"),))
