"""The floor's 3D view road: a new project, 1层 made current, an axis grid, two beams (KL1
300x600 along axis A and KL2 along C, from 1 to 3).

"整层三维" shows the floor turned to the south-west view, fitted to what it draws: the two
beams' grey faces reach from edge to edge of the view one way and sit in its middle (the axis
grid, which the 3D view does not draw, takes no room: fitted with it, the beams sat in a
corner of the view); the button now reads "关闭三维". The wheel
turned forward over the middle zooms in: the drawing grows. A preset of "三维视图" (西南视图)
turns the view and leaves the button's word as it was, and the button then does what it
says: "关闭三维" gives the plan back (the whole axis grid, flat) and reads "整层三维" again.

The pointer resting on "三维视图" shows its tip below the ribbon; a click opens the list of
presets and no tip comes over it, even when the click came before the tip had time to.
"""

import steps
from scenario_user import ScenarioError

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("1/A", "3/A")]), ("KL2 300x600", [("1/C", "3/C")])]


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    region = steps.view_region(u, window)
    road.step("floor-3d", floor_3d, u, region)
    road.step("fitted", expect_fitted, u, region)
    road.step("wheel-zooms", wheel_zooms, u, region)
    road.step("menu-without-tip", menu_without_tip, u)
    road.step("preset", preset, u, region, "西南视图")
    road.step("button-still-closes", expect_caption, u, "关闭三维", "整层三维")
    road.step("closed", close_3d, u, window)
    steps.quit_without_saving(road, window)


def away_from_view(u):
    """The pointer over the ribbon's tab row, so that nothing of the pointer's is drawn in the view."""
    u.move(900, 12)


def expect_caption(u, shown, gone):
    u.wait_text(shown, size=steps.RIBBON_SIZE, region=steps.RIBBON)
    steps.expect(not u.find_text(gone, size=steps.RIBBON_SIZE, region=steps.RIBBON),
                 "the ribbon still shows %r beside %r" % (gone, shown))


def drawn_box(u, region, drawn=lambda p: sum(p) > 90):
    """The box of what is drawn in the view (pixels not black, or those `drawn` takes), once
    two looks agree."""
    last = None

    def probe(screen):
        nonlocal last
        x0, y0, w, h = region
        xs, ys = [], []
        for y in range(y0 + 2, y0 + h - 2, 3):
            for x in range(x0 + 2, x0 + w - 2, 3):
                if drawn(screen.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        box = (min(xs), min(ys), max(xs), max(ys)) if xs else None
        same = box is not None and box == last
        last = box
        return box if same else None

    return u.wait_for("the view at rest", probe)


def floor_3d(u, region):
    steps.ribbon_button(u, "整层三维", tab="开始")
    away_from_view(u)
    expect_caption(u, "关闭三维", "整层三维")


def _member_grey(p):
    """A lit face of a member: light and without colour (the tripod's arrows are red, green
    and blue, the origin's sphere magenta)."""
    return sum(p) > 150 and max(p) - min(p) < 30


def expect_fitted(u, region):
    """What the turned floor draws, its members, spans the view one way from edge to edge
    (the fit leaves them 5 mm) and sits in its middle."""
    away_from_view(u)
    x0, y0, x1, y1 = drawn_box(u, region, _member_grey)
    x, y, w, h = region
    steps.expect((x1 - x0) > w * 0.95 or (y1 - y0) > h * 0.95,
                 "the 3D view is not fitted to its members: %r in the view %r" % ((x0, y0, x1, y1), region))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    steps.expect(abs(cx - (x + w / 2)) < w * 0.05 and abs(cy - (y + h / 2)) < h * 0.05,
                 "the members are off the 3D view's middle: %r in the view %r" % ((x0, y0, x1, y1), region))


def wheel_zooms(u, region):
    x, y, w, h = region
    away_from_view(u)
    before = drawn_box(u, region)
    u.move(x + w // 2, y + h // 2)
    u.wheel(1)
    away_from_view(u)

    def grown(screen):
        after = drawn_box(u, region)
        wider = (after[2] - after[0]) > (before[2] - before[0]) + 20 or (after[3] - after[1]) > (
            before[3] - before[1]) + 20
        return after if wider else None

    try:
        u.wait_for("the drawing grown by the wheel", grown, timeout=10)
    except ScenarioError:
        raise ScenarioError("the wheel does not zoom the 3D view: %r before, %r after" % (
            before, drawn_box(u, region)))


def menu_without_tip(u):
    box = steps.expect_ribbon_tip_on_hover(u, "三维视图", tab="开始")
    away_from_view(u)
    steps.expect_no_tip_after_pointer_left(u, "三维视图", box)
    u.click(*box.centre)
    u.wait_text("西南视图", size=steps.RIBBON_SIZE)
    steps.expect_no_ribbon_tip(u, "三维视图", box)
    u.key("Escape")
    u.wait_no_text("西南视图", size=steps.RIBBON_SIZE)


def preset(u, region, name):
    """"三维视图" opens its list of presets; the one named is taken."""
    steps.ribbon_button(u, "三维视图", tab="开始")
    u.click_text(name, size=steps.RIBBON_SIZE)
    away_from_view(u)


def close_3d(u, window):
    """"关闭三维": the plan again, with its axis grid whole and flat, and the word back."""
    steps.ribbon_button(u, "关闭三维", tab="开始")
    away_from_view(u)
    expect_caption(u, "整层三维", "关闭三维")
    region = steps.view_region(u, window)
    steps.whole_grid(u, region)
