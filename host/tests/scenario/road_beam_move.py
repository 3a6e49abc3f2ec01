"""A beam moved off another that it crossed: a new project, 1层 made current, an axis grid
(axes 3000 apart); "绘制梁" with "拾取绘制" draws KL1 300x600 along B from 2 to 4 and then
L1 250x500 along 3 from A to C, across KL1 at 3/B. L1, the smaller, stops at KL1's sides: it
is cut where KL1 lies, and KL1 covers the cut.

"移动" ("开始"), KL1 taken alone by a box dragged round it and its label, base point 2/B,
next point 4/B: KL1 lies along B from 4 to 6, clear of L1. At once, with no other command and
the view as it was, the plan draws L1 whole across B, where KL1 lay: its grey body beside the
axis crossing 3/B, not the black of the old cut. Both beams then show their grey bodies along
their spans (KL1 from 4/B to 6/B).

"移动" once more takes KL1 back onto L1 (base point 4/B, next point 2/B): L1 is cut again and
the whole floor shown shows, pixel for pixel, the plan it showed before the first move. "撤销"
takes that move back: KL1 along B from 4 to 6 again and L1 whole at 3/B, the whole floor
shown as after the first move (had L1 kept the cut of the undone move, it would show black
at 3/B where nothing covers it now; the undo also brings back the view of its step, hence
the whole floor shown each time). "重做" takes KL1 onto L1 again: the plan before the first
move once more.

Then the clipboard: "复制" of L1 alone (a box round it and its label), base point 3/A, and
Ctrl+C at the next point takes it to the clipboard with that base point and ends the command;
Ctrl+V in the view and the insertion point 5/A paste L1 along 5 from A to C, where nothing
crosses it. At once the plan draws the pasted L1 whole at 5/B (its grey body round the
crossing; had it kept the cut L1 came with, black would show there, with nothing over it).
"复制" of KL1 (base point 2/B, Ctrl+C) and Ctrl+V at 4/B paste KL1 along B from 4 to 6, across
the pasted L1: both are drawn at once, KL1's body round 5/B over L1's cut, and L1 along 5 on
either side of B.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("2/B", "4/B")]), ("L1 250x500", [("3/A", "3/C")])]
MOVED = [("KL1 300x600", [("4/B", "6/B")]), ("L1 250x500", [("3/A", "3/C")])]
# Pixels from the crossing at which L1's body lies where KL1 lay: inside L1's 250 and KL1's
# 300 (about 17 and 20 pixels at the floor's scale), off the axis lines through the crossing.
NEAR_CROSSING = [(dx, dy) for dx in (-4, 4) for dy in (-4, 4)]
# The boxes that take a beam alone with its label, from its two ends (pixels): L1 along 3 from
# A to C with its label beside it, KL1 along B with its label above it.
VERTICAL = ("3/A", "3/C")
HORIZONTAL = ("2/B", "4/B")
PASTED = [("KL1 300x600", [("2/B", "4/B"), ("4/B", "6/B")]), ("L1 250x500", [("3/A", "3/C"), ("5/A", "5/C")])]


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    # L1 covers axis 3 between A and C, where the grid is looked for: the grid found before
    # the beams were drawn serves the whole road, and the view is not zoomed again.
    grid = road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("beams-seen", expect_spans, u, grid, BEAMS)
    region = steps.view_region(u, window)
    before = road.step("before-move", plan_at_rest, u, grid, region)
    road.step("move", move_beam, u, grid, ("2/B", "4/B"), "2/B", "4/B")
    road.step("crossing-whole", expect_whole_at, u, grid, "3/B")
    road.step("moved-seen", expect_spans, u, grid, MOVED)
    moved = road.step("moved-at-rest", plan_at_rest, u, grid, region)
    road.step("moved-back", move_back, u, grid, region, before)
    road.step("undone", undo_or_redo, u, grid, region, "撤销", moved, "the plan after the first move")
    road.step("undone-whole", expect_whole_at, u, grid, "3/B")
    road.step("redone", undo_or_redo, u, grid, region, "重做", before, "the plan before the first move")
    road.step("pasted-clear", paste_copy, u, grid, VERTICAL, "3/A", "5/A")
    road.step("pasted-whole", expect_pasted_whole, u, grid, "5/B")
    road.step("pasted-across", paste_copy, u, grid, HORIZONTAL, "2/B", "4/B")
    road.step("pasted-across-seen", expect_spans, u, grid, PASTED)
    steps.quit_without_saving(road, window)


def pixels_of(screen, region):
    x, y, w, h = region
    stride = 3 * screen.width
    return b"".join(screen.pixels[r * stride + 3 * x:r * stride + 3 * (x + w)] for r in range(y, y + h))


def plan_at_rest(u, grid, region):
    """The whole floor shown (the grid's extents: the members lie inside it, so the axis points
    stay where they were found), the pointer above the plan's top axis, clear of the members;
    the view's pixels once at rest."""
    steps.zoom_extents(u, region)
    x, y = grid.point("1/C")
    u.move(x, y - 120)
    return pixels_of(steps.region_at_rest(u, region), region)


def expect_shown(shown, after, what):
    if after != shown:
        differing = sum(1 for i in range(0, len(shown), 3) if shown[i:i + 3] != after[i:i + 3])
        raise steps.ScenarioError("the plan is not %s: %d of %d pixels differ" % (what, differing, len(shown) // 3))


def move_back(u, grid, region, before):
    """KL1 moved from 4/B back to 2/B, onto L1: the whole floor shown as before the first
    move."""
    move_beam(u, grid, ("4/B", "6/B"), "4/B", "2/B")
    left = _mid(grid, "2/B", "3/B")
    u.wait_for("KL1 drawn along B from 2 to 4 again",
               lambda s: all(steps._beam_grey(s.pixel(left[0], left[1] + dy)) for dy in (-4, 4)) or None,
               timeout=30)
    expect_shown(before, plan_at_rest(u, grid, region), "the plan before the first move")


def undo_or_redo(u, grid, region, button, shown, what):
    """The ribbon's `button` ("开始"), then the whole floor shown: `shown`, pixel for pixel."""
    steps.ribbon_button(u, button, tab="开始")
    expect_shown(shown, plan_at_rest(u, grid, region), what)


def move_beam(u, grid, span, base, target):
    """"移动" of the beam that runs along B over `span` (two axis points), picked by a window
    round it and its label (nothing else lies wholly inside): base point `base`, next point
    `target`.

    The prompts are looked for with the pointer in the bay above the span's first half, a
    little below axis C, clear of every line: resting on an axis or a beam, the view snaps to
    its nearest point and shows the snap's name ("最近点") where the prompt stood, as soon as
    its search answers. The prompt drawn below and right of the pointer then lies clear of the
    box's far corner, where the box is looked for, and of the pixels looked at along B."""
    steps.ribbon_button(u, "移动", tab="开始")
    (x0, y), (x1, _) = grid.point(span[0]), grid.point(span[1])
    _, top = grid.point("1/C")
    away = ((3 * x0 + x1) // 4, top + (y - top) // 6)
    steps.wait_prompt(u, "选择要移动的构件", away)
    # The label stands above the beam: the box reaches over it.
    steps.drag_box(u, (x0 - 30, y - 45), (x1 + 30, y + 15))
    u.click(x1 + 30, y + 15, button=3)
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point(base))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point(target))
    u.move(*away)


def expect_spans(u, grid, beams):
    """Every span shows its grey body a fifth and four fifths along, on one side of its axis
    or the other (its section's text lies along the axis)."""
    screen = u.shot()
    missing = []
    for notation, spans in beams:
        for start, end in spans:
            (x0, y0), (x1, y1) = grid.point(start), grid.point(end)
            for f in (0.2, 0.8):
                x, y = int(x0 + (x1 - x0) * f), int(y0 + (y1 - y0) * f)
                beside = [(x, y + d) if y0 == y1 else (x + d, y) for d in (-5, -3, 3, 5)]
                if not any(steps._beam_grey(screen.pixel(*p)) for p in beside):
                    missing.append("%s %s-%s at %d,%d %s" % (notation, start, end, x, y,
                                                            [screen.pixel(*p) for p in beside]))
    steps.expect(not missing, "beams not seen: " + "; ".join(missing))


def _mid(grid, a, b):
    (xa, ya), (xb, yb) = grid.point(a), grid.point(b)
    return (xa + xb) // 2, (ya + yb) // 2


def expect_whole_at(u, grid, crossing):
    """Once the view shows KL1 moved (black beside B between 2 and 3, grey between 5 and 6),
    the beam left behind is drawn whole at the crossing: grey beside the axis point on every
    side, with no zoom."""
    left, right = _mid(grid, "2/B", "3/B"), _mid(grid, "5/B", "6/B")
    x, y = grid.point(crossing)

    def moved(screen):
        return all(screen.pixel(left[0], left[1] + dy) == (0, 0, 0) and
                   steps._beam_grey(screen.pixel(right[0], right[1] + dy)) for dy in (-4, 4)) or None

    def whole(screen):
        return all(steps._beam_grey(screen.pixel(x + dx, y + dy)) for dx, dy in NEAR_CROSSING) or None

    u.wait_for("KL1 drawn along B from 4 to 6", moved, timeout=30)
    # The frame that shows the move may come a moment before the one that shows what the move
    # changed around it, a longer moment on a loaded machine. The road does nothing meanwhile:
    # only the move itself can have the view draw L1 whole.
    try:
        u.wait_for("L1 whole at %s" % crossing, whole, timeout=30)
    except steps.ScenarioError:
        screen = u.shot()
        raise steps.ScenarioError("at %s L1 still shows the cut of the beam moved away: %s" % (
            crossing, [screen.pixel(x + dx, y + dy) for dx, dy in NEAR_CROSSING]))


def select_box(u, grid, span):
    """A box dragged round the beam from span[0] to span[1] and its label."""
    (x0, y0), (x1, y1) = grid.point(span[0]), grid.point(span[1])
    if y0 == y1:
        steps.drag_box(u, (x0 - 30, y0 - 45), (x1 + 30, y0 + 15))
        return x1 + 30, y0 + 15
    # Screen y grows downwards: span[1] (C) lies above span[0] (A).
    steps.drag_box(u, (x0 - 45, y1 - 30), (x0 + 15, y0 + 30))
    return x0 + 15, y0 + 30


def paste_copy(u, grid, span, base, at):
    """"复制" of the beam over `span` with base point `base`, Ctrl+C at the next point (the
    command ends, the clipboard holds the beam and the base point), then Ctrl+V in the view
    and the insertion point `at`."""
    steps.ribbon_button(u, "复制", tab="开始")
    x, y = grid.point("1/C")
    away = (x, y - 120)
    steps.wait_prompt(u, "选择要复制的构件", away)
    corner = select_box(u, grid, span)
    u.click(*corner, button=3)
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point(base))
    steps.wait_prompt(u, "指定下一点", away)
    u.key("ctrl+c")
    # The prompt line says so once the command has ended.
    u.wait_text("数据已复制！")
    u.move(*away)
    u.key("ctrl+v")
    steps.wait_prompt(u, "指定插入点", away)
    steps.click_snapped(u, grid.point(at))
    u.move(*away)


def expect_pasted_whole(u, grid, crossing):
    """The pasted L1 drawn (grey a fifth of the way from 5/A to 5/B) and whole at `crossing`,
    with no zoom and no other command."""
    (xa, ya), (xb, yb) = grid.point("5/A"), grid.point("5/B")
    x, y = grid.point(crossing)

    def drawn(screen):
        fifth = (xa, ya + (yb - ya) // 5)
        return any(steps._beam_grey(screen.pixel(fifth[0] + d, fifth[1])) for d in (-5, -3, 3, 5)) or None

    def whole(screen):
        return all(steps._beam_grey(screen.pixel(x + dx, y + dy)) for dx, dy in NEAR_CROSSING) or None

    u.wait_for("the pasted L1 drawn along 5", drawn, timeout=30)
    # As after the move: nothing but the paste itself can have the view draw it whole.
    try:
        u.wait_for("the pasted L1 whole at %s" % crossing, whole, timeout=30)
    except steps.ScenarioError:
        screen = u.shot()
        raise steps.ScenarioError("at %s the pasted L1 shows a cut with nothing across it: %s" % (
            crossing, [screen.pixel(x + dx, y + dy) for dx, dy in NEAR_CROSSING]))

