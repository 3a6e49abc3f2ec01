"""The view's road: commands keep where the user looks. A new project, 1层 made current, an
axis grid; the plan is dragged aside with the middle button. Then each of
异形承台, 计算模板, 三桩承台's 放置, 绘制节点, 筏板基础's 对角线 and 条形基础's 绘 制 is started
(its panel opened first, and the plan dragged aside again when the panel narrowed the view) and asks for
its first point or pick with the axis lines where they were; Esc ends it. Last, during the
prompt of 异形承台 a double click of the middle button shows the whole floor and the prompt
is still there: a point picked then is taken.
"""

import time

import road_pile_cap
import road_raft
import road_shaped_node
import steps
from scenario_user import ScenarioError

PROJECT = "新工程"
FLOOR = "1层"


def zoomed_lines(u, window):
    """The whole floor, then the plan dragged with the middle button a good way up and to the
    left: the lines then seen, off where the floor's own view would put them."""
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region))
    (x0, y0), (x1, y1) = grid.point("2/B"), grid.point("3/A")
    start = ((x0 + x1) // 2, (y0 + y1) // 2)
    shift = (-(x1 - x0) // 2, -(y1 - y0) // 3)
    u.move(*start)
    u._run(["xdotool", "mousedown", "2"])
    for k in range(1, 9):
        u._run(["xdotool", "mousemove", str(start[0] + shift[0] * k // 8), str(start[1] + shift[1] * k // 8)])
        time.sleep(0.05)
    u._run(["xdotool", "mouseup", "2"])
    last = None

    def moved(screen):
        # The view draws the pan a moment later: the lines count once they have moved and
        # two looks agree.
        nonlocal last
        seen = steps.find_axis_grid(u, region)
        same = last is not None and seen.columns == last.columns and seen.rows == last.rows
        last = seen
        away = bool(seen.columns) and abs(seen.columns[0] - grid.columns[0]) > abs(shift[0]) // 2
        return seen if same and away else None

    lines = u.wait_for("the plan dragged aside", moved)
    u.move(region[0] + region[2] // 2, region[1] + 20)
    return region, lines


def expect_lines_kept(u, region, before, what):
    """The axis lines where they were before the command, to a pixel."""
    def same(screen):
        now = steps.find_axis_grid(u, region)
        near = (len(now.columns) == len(before.columns) and len(now.rows) == len(before.rows) and
                all(abs(a - b) <= 1 for a, b in zip(now.columns, before.columns)) and
                all(abs(a - b) <= 1 for a, b in zip(now.rows, before.rows)))
        return now if near else None

    try:
        u.wait_for("the view kept", same, timeout=4)
    except ScenarioError:
        now = steps.find_axis_grid(u, region)
        raise ScenarioError("%s moved the view: lines %r/%r, before %r/%r" % (
            what, now.columns, now.rows, before.columns, before.rows))


def ended(u, prompt, away):
    u.key("Escape")
    u.move(*away)
    u.wait_no_text(prompt, size=steps.PROMPT_SIZE)


def irregular_cap_keeps_view(u, window):
    steps.member_family(u, "基础")
    region, before = zoomed_lines(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    if not u.find_text("异形承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("异形承台", size=steps.RIBBON_SIZE)
    steps.wait_prompt(u, "选择承台边线或", away)
    expect_lines_kept(u, region, before, "异形承台")
    ended(u, "选择承台边线或", away)


def compute_formwork_keeps_view(u, window):
    region, before = zoomed_lines(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.ribbon_button(u, "计算模板")
    steps.wait_prompt(u, "选择要计算的构件", away)
    expect_lines_kept(u, region, before, "计算模板")
    ended(u, "选择要计算的构件", away)


def panel_command_keeps_view(u, window, what, open_panel, button_of, prompt):
    """The panel opened, the view zoomed, the panel's button clicked: its first prompt comes
    with the lines where they were."""
    open_panel(u)
    region, before = zoomed_lines(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    u.click(*button_of(u, region).centre)
    steps.wait_first_prompt(u, prompt, away, (region[0] + region[2] // 3, region[1] + region[3] // 3))
    expect_lines_kept(u, region, before, what)
    ended(u, prompt, away)


def open_three_pile(u):
    steps.member_family(u, "基础")
    if not u.find_text("三桩承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("三桩承台", size=steps.RIBBON_SIZE)
    u.wait_text("承台放置")


def three_pile_button(u, region):
    title = u.wait_text("承台放置")
    return u.wait_for("the panel's 放置", lambda s: next(
        (b for b in u.find_text("放置", screen=s, every=True) if b.y > title.y + 60), None))


def open_node(u):
    steps.member_family(u, "板")
    steps.ribbon_button(u, "绘制节点", panel="节点")
    u.wait_text("名称放置")


def node_button(u, region):
    x, y, w, _ = region
    return u.wait_text(road_shaped_node.TEMPLATE, size=16, region=(x + w, y, 1600 - x - w, 400))


def open_raft(u):
    steps.member_family(u, "基础")
    u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON_BUTTONS)
    u.click_text("筏板基础", size=steps.RIBBON_SIZE)
    u.wait_text("对角线")


def open_strip(u):
    steps.member_family(u, "基础")
    steps.ribbon_button(u, "条形基础", panel="基础构件")
    u.wait_text("绘 制")


def zoom_extents_keeps_prompt(u, window):
    """At the first prompt of 异形承台 a middle double click shows the whole floor; the
    prompt stays and a space still answers it (the outline clicked point by point)."""
    steps.member_family(u, "基础")
    region, before = zoomed_lines(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    if not u.find_text("异形承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("异形承台", size=steps.RIBBON_SIZE)
    steps.wait_prompt(u, "选择承台边线或", away)
    steps.zoom_extents(u, region)
    u.wait_for("the whole floor", lambda s: steps._grid_if_whole(u, region))
    steps.wait_prompt(u, "选择承台边线或", away)
    u.key("space")
    steps.wait_prompt(u, "拾取承台边点", away)
    ended(u, "拾取承台边点", away)


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("irregular-cap", irregular_cap_keeps_view, u, window)
    road.step("compute-formwork", compute_formwork_keeps_view, u, window)
    road.step("three-pile-cap", panel_command_keeps_view, u, window, "三桩承台 放置", open_three_pile,
              three_pile_button, "指定插入点")
    road.step("node-template", road_shaped_node.add_template, u, road.window_manager)
    road.step("node", panel_command_keeps_view, u, window, "绘制节点", open_node, node_button, "指定起点")
    road.step("raft", panel_command_keeps_view, u, window, "筏板 对角线", open_raft,
              lambda u, r: u.wait_text("对角线"), "指定起点")
    road.step("strip-footing", panel_command_keeps_view, u, window, "条形基础", open_strip,
              lambda u, r: u.wait_text("绘 制"), "指定起点")
    road.step("zoom-extents-in-prompt", zoom_extents_keeps_prompt, u, window)
    steps.quit_without_saving(road, window)
