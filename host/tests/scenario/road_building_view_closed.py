"""The whole-building view closed by the mouse: a new project, 1层 made current, an axis grid.

"整栋显示" shows the building and the view button reads "关闭三维". A double click of the
middle button in the view leaves the building view as the button's close does: the plan comes
back zoomed to the whole axis grid, flat, and the button reads "整层三维" again, so that it
does what it says.
"""

import steps

PROJECT = "新工程"
FLOOR = "1层"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    region = steps.view_region(u, window)
    road.step("whole-building", whole_building, u)
    road.step("middle-double-click", middle_double_click, u, window, region)
    steps.quit_without_saving(road, window)


def away_from_view(u):
    """The pointer over the ribbon's tab row, so that nothing of the pointer's is drawn in the view."""
    u.move(900, 12)


def expect_caption(u, shown, gone):
    u.wait_text(shown, size=steps.RIBBON_SIZE, region=steps.RIBBON)
    steps.expect(not u.find_text(gone, size=steps.RIBBON_SIZE, region=steps.RIBBON),
                 "the ribbon still shows %r beside %r" % (gone, shown))


def whole_building(u):
    steps.ribbon_button(u, "整栋显示", tab="开始")
    away_from_view(u)
    expect_caption(u, "关闭三维", "整层三维")


def middle_double_click(u, window, region):
    steps.zoom_extents(u, region)
    away_from_view(u)
    expect_caption(u, "整层三维", "关闭三维")
    steps.whole_grid(u, steps.view_region(u, window))
