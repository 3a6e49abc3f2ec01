"""The typed values' road: every numeric field reads what is typed as its own form, pane or row
reads it, and refuses aloud only what it cannot keep.

A new project and 1层 made current; an axis grid placed by a click, and the property pane
raised. The
独立基础 panel's 尺寸 reads "abc" (no size: the size kept), "-1400x1400x300" (1400x1400x300),
"0x0x0" (200x200x200) and "1200x100x150" (1200x200x200) by their runs of digits, the sides
raised to 200, without a message box. The 绘制板 panel's 板厚 reads what is typed as the panel
does, without a message box: "abc" and 99999 (outside 50～1000) show 100, 120 shows 120, and a
slab drawn over 1/A-2/B is 120 thick: its formwork is 3.0*(0.12+0.12+0.12+0.12+3.0) = 10.44 m²
(the bottom 9.0, the four sides 4*3.0*0.12 = 1.44). Then -100 shows 100, and 150.5 shows 151
(the panel rounds by 0.501), nothing said. Then the slab is picked: its property pane row 板厚
keeps 120 for 99999 (outside 50～2000), without a word; 150.9 there is 150.

Before the footing, "补充数据"'s 高度 reads what is typed as its form does, without a word: "abc"
is 0 (0.0 shown), 1500.7 is millimetres cut to 1500 (1.5 shown), and 0.3004 (metres, 300.4 mm)
is cut to the millimetre, 0.3; no message box comes. The side pane
"柱墙放置"'s 墙宽 shows 200 again for "abc" and 0 and keeps "300mm" as typed, without a
message box. After the footing, the 条形基础 panel's section reads W2 (the stem) as the form reads
it, without a word: 30 is raised to the least stem, 50, and 250.5 is its leading integer, 250.
Last a beam KL1 300x600 drawn along C from 2 to 3 is picked: its row 截面 refuses 99999x600 on
the prompt line ("截面 99999 不在 0～65535 之间": past the 16 bits the section holds) and shows
300x600 again; 400x800 is taken.
"""

import time

import steps
from road_raft_formwork import type_in_row

PROJECT = "新工程"
FLOOR = "1层"
SLAB = "B1#"
FORMULA = "3.0*(0.12+0.12+0.12+0.12+3.0)"
TOTAL = 10.44
BOX_SIZE = 16
BEAM = "KL1 300x600"
# The strip footing section's numbers, scaled with the pane.
SECTION_SIZES = (9, 10, 11)


def type_into_box(u, label, text, leave_to, region=None):
    """Clicks the box right of its label, replaces its text and leaves the box for the one
    right of `leave_to`: a box takes what was typed when the focus leaves it."""
    found = _label(u, label, region)
    # A first click may only bring the window back to the front after a message box.
    for _ in range(2):
        u.click(found.x + found.width + 40, found.centre[1])
        time.sleep(0.5)
    u.key("ctrl+a")
    if text:
        u.type(text)
    else:
        u.key("BackSpace")
    other = _label(u, leave_to, region)
    u.click(other.x + other.width + 40, other.centre[1])
    return found


def _label(u, label, region):
    """A box's label: the leftmost place its text is seen, as buttons beside the boxes hold
    the same words ("尺寸放置", "名称放置", "识别板厚")."""
    boxes = u.wait_for("the label " + label, lambda s: u.find_text(label, screen=s, region=region, every=True))
    return min(boxes, key=lambda b: b.x)


def expect_refusal(u, title, words, kept):
    """The message box titled so, its text naming the field and the value kept; answered
    确定."""
    window = u.wait_window(title)
    box = u.wait_placed(window)
    u.wait_text(words, region=box)
    u.wait_text(kept, region=box)
    u.shot(keep_as="refusal-" + title)
    steps.answer_message(u, title, "确定")
    # The focus goes back to where it was before the box came: the next click comes after.
    time.sleep(1.5)


def footing_sizes(u, window):
    """The 独立基础 panel's 尺寸 typed over and left: each text is read for its runs of digits,
    the sides raised to 200, fewer than three numbers keeping the size, and no message box comes
    for any. (The panel writes Arial, which the screen reader does not read: the box's own text
    is not looked at.)"""
    steps.member_family(u, "基础")
    steps.ribbon_button(u, "独立基础", panel="基础构件")
    u.wait_text("对角矩形")
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, h)
    for typed in ("abc", "-1400x1400x300", "0x0x0", "1200x100x150"):
        type_into_box(u, "尺寸", typed, "名称", side)
        expect_no_box(u, "尺寸", typed)
    u.click(x + w + 200, y + h - 40)
    time.sleep(0.5)


def side_pane(u, window):
    x, y, w, h = steps.view_region(u, window)
    return (x + w, y, 1600 - x - w, h)


def mold_sizes(u, window):
    """补充数据's 高度 as its form reads it: "abc" 0.0, 1500.7 mm 1.5, 0.3004 m 0.3; no box."""
    steps.ribbon_button(u, "补充数据", tab="开始")
    side = side_pane(u, window)
    u.wait_text("补充量", region=side)
    for typed, shown in (("abc", "0.0"), ("1500.7", "1.5"), ("0.3004", "0.3")):
        type_into_box(u, "高度", typed, "材质", side)
        u.wait_text(shown, region=side)
        time.sleep(1)
        steps.expect(not u.windows("高度"), "a message box came for the height %r" % typed)


def wall_width(u, window):
    """柱墙放置's 墙宽 (the group 二次结构墙) as the group reads it when left: "abc" and 0 show 200
    again, "300mm" stays as typed (its leading 300 is a width); no message box. Left at 200."""
    steps.member_family(u, "柱墙")
    steps.ribbon_button(u, "放置柱墙")
    u.wait_text("柱墙放置")
    side = side_pane(u, window)
    u.wait_text("二次结构墙", region=side)
    for typed, shown in (("abc", "200"), ("300mm", "300mm"), ("0", "200")):
        found = type_into_box(u, "墙宽", typed, "构件名", side)
        u.wait_text(shown, region=(found.x + found.width, found.y - 8, side[0] + side[2] - found.x, found.height + 16))
        time.sleep(1)
        steps.expect(not u.windows("墙宽"), "a message box came for the width %r" % typed)
    x, y, w, h = steps.view_region(u, window)
    u.click(x + w + 200, y + h - 40)
    time.sleep(0.5)


def beam_section_row(u, window):
    """KL1 300x600 drawn along C from 2 to 3 and picked a third of the way along (clear of its
    label at the middle); its row 截面 typed over."""
    grid = steps.draw_beams(u, window, [(BEAM, [("2/C", "3/C")])])
    (ax, ay), (bx, by) = grid.point("2/C"), grid.point("3/C")
    at = (ax + (bx - ax) // 3, ay + (by - ay) // 3)
    u.click(*at)
    type_in_row(u, window, "截面", "99999x600", "300x600", "beam-section-99999")
    steps.wait_status(u, "截面 99999 不在 0～65535 之间")
    u.click(*at)
    type_in_row(u, window, "截面", "400x800", "400x800", "beam-section-400x800")


def strip_footing_section(u, window):
    """The 条形基础 panel's section: W2 (240, under the stem) clicked and typed over, the edit
    ended by a click on the section above it. 30 is raised to 50 and 250.5 read as 250, each
    shown under the stem, without a word. (The total under it is crossed by a tick of the widths'
    chain, which the screen reader cannot read through.)"""
    steps.ribbon_button(u, "条形基础", panel="基础构件")
    button = u.wait_text("绘 制")
    side = side_pane(u, window)
    section = (side[0], side[1], side[2], button.y - side[1])
    shown_before = "240"
    for typed, shown in (("30", "50"), ("250.5", "250")):
        stem = u.wait_text(shown_before, region=section, size=SECTION_SIZES)
        u.click(*stem.centre)
        time.sleep(0.5)
        u.type(typed)
        u.click(stem.centre[0], stem.centre[1] - 60)
        u.wait_text(shown, region=section, size=SECTION_SIZES)
        screen = u.shot()
        status = (0, screen.height - 40, screen.width, 40)
        steps.expect(not u.find_text("W2", screen=screen, region=status), "the prompt line names W2 for %r" % typed)
        shown_before = shown


def expect_box_shows(u, label, text):
    """The box right of its label shows `text` (the panels' boxes write 宋体 at 12 points): the
    old value a refusal kept."""
    u.wait_text(text, size=BOX_SIZE, region=(label.x + label.width, label.y - 12, 300, label.height + 24))


def expect_no_box(u, title, typed):
    time.sleep(1)
    steps.expect(not u.windows(title), "a message box %s came for %r" % (title, typed))


def slab_thickness(u, window):
    """The panel's 板厚 when left: outside 50～1000 (a text without a number too) it shows 100, a
    thickness inside it itself; no message box. Left at 120 for the slab."""
    steps.member_family(u, "板")
    steps.ribbon_button(u, "绘制板")
    u.wait_text("板编号")
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, h)
    for typed, shown in (("abc", "100"), ("99999", "100"), ("120", "120")):
        found = type_into_box(u, "板厚", typed, "高差", side)
        expect_box_shows(u, found, shown)
        expect_no_box(u, "板厚", typed)


def slab_rounding(u, window):
    """-100 shows 100; 150.5 shows 151, rounded by the panel's 0.501; nothing said."""
    x, y, w, h = steps.view_region(u, window)
    side = (x + w, y, 1600 - x - w, h)
    for typed, shown in (("-100", "100"), ("150.5", "151")):
        found = type_into_box(u, "板厚", typed, "高差", side)
        expect_box_shows(u, found, shown)
        expect_no_box(u, "板厚", typed)


def slab_thickness_row(u, window):
    """The slab picked by a click inside it, a little off its centre (its label stands
    there); its row 板厚 typed over in the property pane: 99999, outside 50～2000, leaves 120,
    150.9 is 150, without a word."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/B")
    u.click((ax + bx) // 2 + 40, (ay + by) // 2 + 40)
    type_in_row(u, window, "板厚", "99999", "120", "slab-row-99999")
    u.click((ax + bx) // 2 + 40, (ay + by) // 2 + 40)
    type_in_row(u, window, "板厚", "150.9", "150", "slab-row-150.9")


def draw_slab_from_open_panel(u, window, first, second):
    """The open panel's "绘制板" (the ribbon's button of that name is not clicked again: the
    pane's own caption, 绘制板 too, lies just below the ribbon under a window manager)."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    # The last box edited keeps the mouse after its message box: a click on the pane's empty
    # part below the panel's buttons lets it go. A window manager may also take the first
    # click for bringing the window back: the double click is given again while the floor is
    # not shown whole.
    u.click(x + w + 200, y + h - 40)
    grid = None
    for _ in range(3):
        steps.zoom_extents(u, region)
        try:
            grid = u.wait_for("the axis grid", lambda s: steps._grid_if_whole(u, region), timeout=10)
            break
        except steps.ScenarioError:
            continue
    steps.expect(grid is not None, "the whole axis grid after three double clicks of the middle button")
    return steps.draw_slab_on(u, region, grid, first, second)


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-current", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid", steps.place_axis_grid, u, window)
    road.step("property-pane", steps.raise_property_pane, u)
    road.step("mold-sizes", mold_sizes, u, window)
    road.step("wall-width", wall_width, u, window)
    road.step("footing-sizes", footing_sizes, u, window)
    road.step("strip-footing-section", strip_footing_section, u, window)
    road.step("slab-thickness", slab_thickness, u, window)
    road.step("slab", draw_slab_from_open_panel, u, window, "1/A", "2/B")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "slab.xlsx",
                          lambda rows: steps.expect_report_row(rows, SLAB, FORMULA, TOTAL, "the 120 slab's formwork"),
                          FLOOR)
    road.step("slab-rounding", slab_rounding, u, window)
    road.step("slab-thickness-row", slab_thickness_row, u, window)
    road.step("beam-section-row", beam_section_row, u, window)
    steps.quit_without_saving(road, window)
