"""The side panels' road: a new project, 1层 made current, an axis grid; every side panel of
the formwork edition's ribbon opened in turns, each twice, and a member placed from each.

First round, the panels opened one after another, the way a user goes from member to member:
独立基础, 放置柱墙, 独立基础 again, 承台基础, 放置柱墙, 承台基础, 绘制板, 条形基础, 三桩承台
(承台放置), 筏板基础, 屋面板, 绘制梁 and 绘制节点 (after 节点库 has given the building its template
矩形). Each shows its own controls in the pane beside the view, not a blank pane. Second round,
each panel opened again and a member placed from it: the footing over 1/A-2/B, the
column-wall over 2/B-3/C, the rectangular pile cap over 3/A-4/B, the slab over 4/B-5/C, the
strip footing along A from 5 to 6, the three-pile cap on 3/C, the raft over 5/B-6/C, the beam
along C from 1 to 2 and the node along 4/A-5/A-5/B; each panel's drawing command takes its
points, which it does only from a panel whose buttons are there; each member is seen and
taken back by "撤销", so that the axis lines stay in sight. Last, 屋面板 and 独立基础 once more
show their panels.
"""

import time

import road_column_wall
import road_pile_cap
import road_raft
import road_roof
import road_shaped_node
import road_strip_footing
import steps

PROJECT = "新工程"
FLOOR = "1层"


def side_pane(u, window):
    """The part of the window right of the view, where the side pane shows its panel."""
    x, y, w, h = steps.view_region(u, window)
    screen = u.shot()
    return (x + w, y, screen.width - x - w, h)


def open_foundation(u, caption):
    steps.member_family(u, "基础")
    steps.ribbon_button(u, caption, panel="基础构件")


def open_three_pile(u):
    steps.member_family(u, "基础")
    if not u.find_text("三桩承台", size=steps.RIBBON_SIZE, region=steps.RIBBON):
        u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON)
    u.click_text("三桩承台", size=steps.RIBBON_SIZE)


def open_raft(u):
    steps.member_family(u, "基础")
    u.click_text("基础构件", size=steps.RIBBON_SIZE, region=steps.RIBBON_BUTTONS)
    u.click_text("筏板基础", size=steps.RIBBON_SIZE)


def open_column_wall(u):
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")


def open_slab(u):
    steps.member_family(u, "板")
    steps.ribbon_button(u, "绘制板")


def open_roof_slab(u):
    steps.member_family(u, "板")
    road_roof.open_roof_slab_form(u)


def open_beam(u):
    steps.member_family(u, "梁")
    steps.ribbon_button(u, "绘制梁")


def open_node(u):
    steps.member_family(u, "板")
    steps.ribbon_button(u, "绘制节点", panel="节点")


# Each panel: how it is opened, and a text of its own controls (with the pixel size it is
# drawn at, None for the usual one).
PANELS = {
    "独立基础": (lambda u: open_foundation(u, "独立基础"), "对角矩形", None),
    "承台基础": (lambda u: open_foundation(u, "承台基础"), "对角矩形", None),
    "条形基础": (lambda u: open_foundation(u, "条形基础"), "绘 制", None),
    "放置柱墙": (open_column_wall, "结构柱墙", None),
    "绘制板": (open_slab, "板编号", None),
    "三桩承台": (open_three_pile, "承台放置", None),
    "筏板基础": (open_raft, "对角线", None),
    "屋面板": (open_roof_slab, "多点布置", None),
    "绘制梁": (open_beam, "拾取绘制", 11),
    "绘制节点": (open_node, "名称放置", None),
}

FIRST_ROUND = ("独立基础", "放置柱墙", "独立基础", "承台基础", "放置柱墙", "承台基础", "绘制板", "条形基础",
               "三桩承台", "筏板基础", "屋面板", "绘制梁", "绘制节点")


def open_panel(u, window, name):
    """Opens the panel and waits for its own text in the pane beside the view."""
    opener, text, size = PANELS[name]
    opener(u)
    where = {"size": size} if size else {}
    u.wait_for("the panel %s showing %s beside the view" % (name, text),
               lambda s: u.find_text(text, screen=s, region=side_pane(u, window), **where))


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("node-template", road_shaped_node.add_template, u, road.window_manager)
    for n, name in enumerate(FIRST_ROUND):
        road.step("open-%02d" % n, open_panel, u, window, name)
    placements = [
        ("footing", steps.place_by_corners, (u, window, "独立基础", "1/A", "2/B"), {}),
        ("column-wall", road_column_wall.draw_column_wall, (u, window, "2/B", "3/C"), {}),
        ("pile-cap", steps.place_by_corners, (u, window, "承台基础", "3/A", "4/B"), {}),
        ("slab", steps.draw_slab, (u, window, "4/B", "5/C"), {}),
        ("strip-footing", road_strip_footing.draw_strip_footing, (u, window, "5/A", "6/A"), {}),
        ("three-pile-cap", road_pile_cap.place_three_pile_cap, (u, window, "3/B"), {}),
        ("raft", place_raft, (u, window), {}),
        ("beam", steps.draw_beams, (u, window, [("KL1 300x600", [("1/C", "2/C")])]), {}),
        ("node", place_node, (u, window, ("4/A", "5/A", "5/B")), {}),
    ]
    # Each member is taken back after it was seen, so that the axis lines stay in sight for
    # the next one's clicks.
    for name, action, args, kwargs in placements:
        road.step(name, action, *args, **kwargs)
        road.step(name + "-undone", undo, u)
    road.step("roof-slab", open_panel, u, window, "屋面板")
    road.step("footing-panel-again", open_panel, u, window, "独立基础")
    u.shot(keep_as="side_panels")
    steps.quit_without_saving(road, window)


def place_raft(u, window):
    road_raft.open_raft_panel(u, window)
    return road_raft.draw_raft(u, window, lambda g: (g.point("5/C"), g.point("6/B")), snapped=True)


def undo(u):
    """"撤销" on the ribbon's 开始 tab."""
    steps.ribbon_button(u, "撤销", tab="开始")
    time.sleep(1)


def place_node(u, window, path):
    """The panel's template 矩形 clicked, then the path's points and a right click."""
    open_node(u)
    u.wait_text("名称放置")
    region = steps.view_region(u, window)
    x, y, w, h = region
    u.click_text(road_shaped_node.TEMPLATE, size=16, region=(x + w, y, 1600 - x - w, 400))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定起点", away)
    steps.zoom_extents(u, region)
    grid = steps.whole_grid(u, region)
    steps.click_snapped(u, grid.point(path[0]))
    for name in path[1:]:
        steps.wait_prompt(u, "指定下一点", away)
        steps.click_snapped(u, grid.point(name))
    steps.wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    return grid
