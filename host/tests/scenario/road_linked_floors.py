"""The road of the linked floors: a new project with an axis grid on 1层. With one building the
floor list's 显示设置 opens nothing. A building B2 added (its one floor 1层 current);
显示设置 then shows the other building, 默认, its floors topmost first with their levels
(3层  9.0, 2层  6.0, 1层  3.0, and 基础层, the default building's first floor, without one),
none ticked and the building folded. Ticking 2层 and then 1层 leaves only 1层 ticked; clicking
a floor's text selects nothing; 确定. Opened again, the dialog shows 1层 ticked in its building
unfolded; 1层 unticked and 取消 keep it; opened again it is still ticked; unticked and 确定,
the dialog opened once more shows no floor ticked and the building folded.
"""

import time

import steps
from scenario_user import ScenarioError

BUILDING = "B2"
FLOORS = ("3层  9.0", "2层  6.0", "1层  3.0", "基础层")
TREE_SIZE = 12  # the dialog's 9-point font
# The buildings' box above the floor list, with the button >> at its right.
COMBO = (0, 185, 340, 45)
COMBO_SIZES = (14, 15, 16, 17)


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road)
    road.step("one-building", expect_nothing_with_one_building, u)
    road.step("building-added", add_building, u, window)
    dialog, rows = road.step("dialog-open", open_dialog, u, folded=True)
    road.step("ticked-unticked", tick_one_floor_per_building, u, dialog, rows)
    road.step("no-selection", expect_no_selection, u, rows)
    close(u, dialog, "确定")
    dialog, rows = road.step("linked", open_dialog, u, folded=False)
    expect_ticks(u, rows, {"1层  3.0"})
    click_box(u, rows["1层  3.0"])
    expect_ticks(u, rows, set())
    close(u, dialog, "取消")
    dialog, rows = road.step("kept-after-cancel", open_dialog, u, folded=False)
    expect_ticks(u, rows, {"1层  3.0"})
    click_box(u, rows["1层  3.0"])
    close(u, dialog, "确定")
    dialog, rows = road.step("unlinked", open_dialog, u, folded=True)
    expect_ticks(u, rows, set())
    close(u, dialog, "取消")
    steps.quit_without_saving(road, window)


def floor_menu(u, floor="1层"):
    """The floor list's context menu on the floor's row, chosen first (the menu is for the
    chosen rows)."""
    row = u.wait_text(floor, size=steps.GRID_SIZE, threshold=steps.GRID_THRESHOLD, region=(0, 120, 420, 700))
    u.click(*row.centre)
    time.sleep(0.5)
    u.click(*row.centre, button=3)
    return u.wait_text("显示设置", size=steps.RIBBON_SIZE)


def expect_nothing_with_one_building(u):
    u.click(*floor_menu(u).centre)
    time.sleep(2)
    steps.expect(not u.windows("显示设置"), "显示设置 opened a dialog in a project of one building")
    u.key("Escape")
    time.sleep(0.5)


def add_building(u, window):
    """>> beside the buildings' box, 添加楼栋, the name typed, 确定: the box shows B2."""
    box = u.wait_text("默认", size=COMBO_SIZES, region=COMBO)
    u.click(box.x + 340, box.centre[1])
    u.click_text("添加楼栋", size=steps.RIBBON_SIZE)
    dialog = u.wait_placed(u.wait_window("添加楼栋"))
    label = u.wait_text("楼栋名称", region=dialog)
    u.click(label.x + label.width + 60, label.centre[1])
    u.key("ctrl+a")
    u.type(BUILDING)
    u.click_text("确定", region=dialog)
    u.wait_window_gone("添加楼栋")
    u.wait_text(BUILDING, size=COMBO_SIZES, region=COMBO)
    steps.expect_floor_current(u, "1层")


def open_dialog(u, folded):
    """显示设置 from the menu of 1层: the tree's one building 默认, folded or not as told
    (a folded one is unfolded by a double click on its name), its floors topmost first.
    Answers the dialog's box and the floors' label boxes."""
    u.click(*floor_menu(u).centre)
    dialog = u.wait_placed(u.wait_window("显示设置"))
    root = u.wait_text("默认", region=dialog, size=TREE_SIZE)
    time.sleep(0.5)  # the ticks come with the dialog's first timer tick
    below = (dialog[0], root.y + root.height, dialog[2], dialog[3] - (root.y + root.height - dialog[1]))
    shown = u.find_text(FLOORS[-1], region=below, size=TREE_SIZE)
    steps.expect(bool(shown) != folded, "the building 默认 is %s" % ("unfolded" if shown else "folded"))
    if folded:
        u.click(*root.centre, double=True)
        u.wait_text(FLOORS[-1], region=below, size=TREE_SIZE)
    screen = u.shot()
    rows = {}
    for floor in FLOORS:
        found = u.find_text(floor, screen=screen, region=below, size=TREE_SIZE)
        steps.expect(found, "no floor %r under 默认" % floor)
        rows[floor] = found[0]
    tops = [rows[f].y for f in FLOORS]
    steps.expect(tops == sorted(tops), "the floors are not topmost first: %r" % tops)
    return dialog, rows


def check_box(screen, label):
    """The check box left of a floor's label: (x0, y0, x1, y1) of its 12-pixel frame, whose
    right edge is the first column left of the label that is not paper on its middle line."""
    y = label.centre[1]
    for x in range(label.x - 3, label.x - 40, -1):
        if min(screen.pixel(x, y)) < 245:
            return x - 11, y - 6, x, y + 6
    raise ScenarioError("no check box left of %r" % (label,))


def ticked(screen, label):
    """A tick is dark inside the frame; an empty box is paper there."""
    x0, y0, x1, y1 = check_box(screen, label)
    dark = sum(1 for x in range(x0 + 3, x1 - 2) for y in range(y0 + 3, y1 - 2) if sum(screen.pixel(x, y)) < 3 * 140)
    return dark > 5


def click_box(u, label):
    x0, y0, x1, y1 = check_box(u.shot(), label)
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    time.sleep(0.5)


def expect_ticks(u, rows, expected):
    screen = u.shot()
    shown = {floor for floor in FLOORS if ticked(screen, rows[floor])}
    steps.expect(shown == expected, "the ticked floors are %r, not %r" % (sorted(shown), sorted(expected)))


def tick_one_floor_per_building(u, dialog, rows):
    expect_ticks(u, rows, set())
    click_box(u, rows["2层  6.0"])
    expect_ticks(u, rows, {"2层  6.0"})
    click_box(u, rows["1层  3.0"])
    expect_ticks(u, rows, {"1层  3.0"})


def pixels_of(screen, box):
    x, y, w, h = box
    return [screen.pixel(i, j) for j in range(y, y + h) for i in range(x, x + w)]


def expect_no_selection(u, rows):
    """A click on a floor's text leaves its row as it was drawn: no selection's colour."""
    label = rows["2层  6.0"]
    box = (label.x - 4, label.y - 3, label.width + 8, label.height + 6)
    before = pixels_of(u.shot(), box)
    u.click(*label.centre)
    time.sleep(1)
    steps.expect(pixels_of(u.shot(), box) == before, "a click on the floor's text selected it")
    expect_ticks(u, rows, {"1层  3.0"})


def close(u, dialog, button):
    u.click_text(button, region=dialog)
    u.wait_window_gone("显示设置")
