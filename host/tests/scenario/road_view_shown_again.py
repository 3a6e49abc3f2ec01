"""The road of the view shown again: a new project with an axis grid, the pointer away from
the view. The application menu dropped over the view and closed with Esc leaves the view as
it was, pixel for pixel. The plan then zoomed in with the wheel shows other lines; the menu
opened and closed over it again leaves the zoomed plan, not the picture from before the zoom.
"""

import steps
from scenario_user import ScenarioError


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road)
    region = road.step("view", steps.view_region, u, window)
    before = road.step("at-rest", pointer_away, u, region)
    road.step("menu-closed", expect_shown_again, u, region, before, "the plan")
    zoomed = road.step("zoomed", zoom_in, u, region, before)
    road.step("menu-closed-zoomed", expect_shown_again, u, region, zoomed, "the zoomed plan")
    steps.quit_without_saving(road, window)


def pixels_of(screen, region):
    x, y, w, h = region
    stride = 3 * screen.width
    return b"".join(screen.pixels[r * stride + 3 * x:r * stride + 3 * (x + w)] for r in range(y, y + h))


def round_button(u):
    tab = u.wait_text("开始", size=steps.RIBBON_SIZE, region=steps.TAB_ROW)
    return 18, tab.centre[1]


def pointer_away(u, region):
    """The pointer on the application menu's button, outside the view; the view's pixels once
    at rest."""
    u.move(*round_button(u))
    return pixels_of(steps.region_at_rest(u, region), region)


def expect_shown_again(u, region, shown, what):
    """The application menu opened over the view, its items seen and the view's pixels under
    it changed; Esc; the view at rest shows `shown` again."""
    u.click(*round_button(u))
    u.wait_text("打开工程", size=steps.RIBBON_SIZE)
    over = pixels_of(u.shot(), region)
    steps.expect(over != shown, "the application menu does not lie over the view")
    u.key("Escape")
    u.wait_no_text("打开工程", timeout=10, size=steps.RIBBON_SIZE)
    after = pixels_of(steps.region_at_rest(u, region), region)
    if after != shown:
        differing = sum(1 for i in range(0, len(shown), 3) if shown[i:i + 3] != after[i:i + 3])
        raise ScenarioError("the view after the menu closed is not %s it showed: %d of %d pixels differ"
                            % (what, differing, len(shown) // 3))


def zoom_in(u, region, before):
    """Three notches of the wheel over the middle of the view, the pointer moved away again:
    the view's pixels at rest, other than those before."""
    x, y, w, h = region
    u.move(x + w // 2, y + h // 2)
    u.wheel(3)
    zoomed = pointer_away(u, region)
    steps.expect(zoomed != before, "the wheel did not zoom the plan")
    return zoomed
