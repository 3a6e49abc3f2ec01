"""The isolated footing's formwork road: a new project, 1层 made current, an axis grid, the
family "基础" and its "独立基础", whose side panel's "对角矩形" places a rectangular footing by
clicks on the axis points 1/A and 2/B and a right click; "计算模板" over the footing, and the
report ("查看报表") exported: the footing DJ-1, 3000 × 3000 × 300 from the form's default
record and the two corners, is listed with its four sides, 0.3*(3.0+3.0+3.0+3.0) = 3.6 m².
The corners are clicked as soon as the pointer is on them, without waiting for the view's snap
label: the click still lands on the axis crossings, so that no side comes out a millimetre
short (2.999, the footing listed 2999x3000x300).
After the report, the panel's "尺寸放置" places the form's record again at 4/B with F1 pressed
first: the angle asked at "输入角度/指定插入点" is typed as "45度", whose leading number turns
the footing by 45 degrees, without a word; the footing then stands turned, its sides running
across the axes at 45 degrees.
"""

import time

import steps

PROJECT = "新工程"
FLOOR = "1层"
FOOTING = "DJ-1"
FORMULA = "0.3*(3.0+3.0+3.0+3.0)"
TOTAL = 3.6


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("footing", steps.place_by_corners, u, window, "独立基础", "1/A", "2/B")
    steps.formwork_report(road, window, lambda g: g.box("1/A", "2/B", margin=40), "footing.xlsx",
                          lambda rows: steps.expect_report_row(rows, FOOTING, FORMULA, TOTAL, "the footing's formwork"),
                          FLOOR)
    road.step("footing-turned", turned_by_typed_angle, u, window, "4/B", "45度")
    steps.quit_without_saving(road, window)


def turned_by_typed_angle(u, window, point, typed):
    """"尺寸放置" with F1: the form's record inserted at `point` and turned by the angle typed at
    "输入角度/指定插入点"; a right click ends the tool."""
    region = steps.view_region(u, window)
    x, y, w, h = region
    grid = steps.whole_grid(u, region)
    u.click_text("尺寸放置", region=(x + w, y, 420, 200))
    away = (x + w // 2, y + 20)
    steps.wait_prompt(u, "指定点", away)
    u.key("F1")
    steps.wait_prompt(u, "旋转", away)
    u.click(*grid.point(point))
    steps.wait_prompt(u, "输入角度", away)
    # The angle's 度 is no ASCII key: xdotool types it by a key it maps for the moment, as an
    # input method hands over a character.
    u._run(["xdotool", "type", "--delay", "120", "--", typed])
    time.sleep(1)
    u.shot(keep_as="footing-angle-typed")
    u.key("Return")
    steps.wait_prompt(u, "正常", away)
    u.click(*away, button=3)
    u.wait_no_text("指定点", size=steps.PROMPT_SIZE)
    after = u.shot(keep_as="footing-turned")
    status = (0, after.height - 40, after.width, 40)
    steps.expect(not u.find_text("角度", screen=after, region=status), "the prompt line says of the angle")
    # The record's 1400 square stands on its corner at the point, turned 45 degrees: filled half
    # way up from its centre to its top vertex, beside axis 4 whose line shows through the fill
    # (150 mm left, 1500 up), and left of its axis (600 mm left, 990 up), where the square
    # unturned would not lie; clear of it 1200 mm right, 200 up, where the unturned square would.
    # The first footing's fill gives the colour.
    (px, py), (qx, _) = grid.point(point), grid.point("5/B")
    scale = (qx - px) / 3000.0
    (ax, ay), (bx, by) = grid.point("1/A"), grid.point("2/B")
    fill = after.pixel((ax + bx) // 2, (ay + by) // 2)

    def filled(dx, dy):
        colour = after.pixel(int(px + dx * scale), int(py - dy * scale))
        return all(abs(a - b) <= 8 for a, b in zip(colour, fill))
    probes = [after.pixel(int(px + dx * scale), int(py - dy * scale))
              for dx, dy in ((-150, 1500), (-600, 990), (1200, 200))]
    steps.expect(filled(-150, 1500) and filled(-600, 990) and not filled(1200, 200),
                 "the footing at %s does not stand turned by 45 degrees: %r against %r" % (point, probes, fill))
    return after
