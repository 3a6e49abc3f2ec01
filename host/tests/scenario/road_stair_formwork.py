"""The stair's formwork road: a new project, 1层 made current, an axis grid, the family "楼梯"
and its "双跑楼梯" placed from 1/A to 2/B with the run along x (as road_stair does); "计算模板"
over the stair (its name, left of axis 1, inside the box too), and the report ("查看报表") exported: the stair's row holds the formwork worked
out below. Then "平台交换" over the stair (as road_stair does it) and "计算模板" again: the stair,
mirrored across the middle of its run, keeps every face, so its row holds the same formwork.

The working (the stair's Parts; formwork is each face of a flight, beam or platform that the
stair marks as formwork, less where another face lies against it): W = 1450 + 100 + 1450, run
3000; TL1 200 wide, the platform 750 deep, each flight 3000 − 1500 − 400 = 1100 long and 1500
high in 7 treads (bs 157.14, hs 187.5, waist 120, t′ = 186.8 measured upright); all four stair
beams 200 × 400, the platform 100 thick.
  each flight: 7 risers 1.45 × 0.188 = 1.9082, the soffit 1.45 × √(1.1² + 1.3125²) = 1.45 ×
  1.713 = 2.48385, two sides 2 × 0.309; flight 0's lower end 1.45 × 0.187 = 0.27115; the other
  ends lie wholly against a TL1 and count nothing;
  each landing: TL1 and TL3 (3.0 long) 2 × 1.2 + 0.6 + 2 × 0.08 = 3.16 each, TL2 and TL4 (0.75
  long) 2 × 0.3 + 0.15 + 0.16 = 0.91 each, the platform's soffit 3.0 × 0.75 = 2.25 (its edges
  lie wholly against the beams);
  deducted from the beams' sides: per landing 3.0 × 0.1 twice, 0.75 × 0.1 twice and a flight's
  upper end 1.45 × 0.187; flight 0's TL1 also carries flight 1's lower end, 1.45 × 0.187 more:
  10.29125 + 20.78 − 2.31345 = 28.7578 m².
A soffit 1712.5 long lies on the half millimetre, which the turn of the stair's frame leaves at
1713 or 1712 (1.45 × 0.001 less): the report's 28.756 or 28.758.

Last, the stair picked inside its first flight: its property pane row 梯段1宽(mm) takes 1200
(the pane shows 1200), then 1300ab as the whole number at its front, 1300, without a word (it
once refused it), and refuses only -5 on the prompt line ("梯段1宽(mm) -5 不在 0～2147482097
之间": a stair turned inside out), showing 1300 again. Its 类型 row takes no typing: its value cell clicked, Ctrl+A and 12ab typed
show no 12ab in the pane, which still reads 双跑楼梯 after Return.
"""

import time

import road_stair
import steps
from road_raft_formwork import PROPERTY_PANE, type_in_row
from scenario_user import ScenarioError

PROJECT = "新工程"
FLOOR = "1层"
STAIR = "SP_LT1"
TOTAL = 28.7578
# The half millimetre of a soffit, and the report's thousandths.
TOLERANCE = 0.002


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("stair", road_stair.place_stair, u, window, "1/A", "2/B")
    u.shot(keep_as="stair")
    box = lambda grid: grid.box("1/A", "2/B", margin=120)
    steps.formwork_report(road, window, box, "stair_formwork.xlsx", check, FLOOR)
    road.step("landings-swapped", swap_landings, u, window)
    steps.formwork_report(road, window, box, "stair_formwork_swapped.xlsx", check, FLOOR, suffix="-again")
    road.step("flight-width", type_flight_width, u, window, "1200", "1200", None)
    road.step("flight-width-leading", type_flight_width, u, window, "1300ab", "1300", None)
    road.step("flight-width-kept", type_flight_width, u, window, "-5", "1300", "梯段1宽(mm) -5 不在 0～2147482097 之间")
    road.step("kind-kept", type_over_kind, u, window)
    steps.quit_without_saving(road, window)


def swap_landings(u, window):
    """"平台交换" over the stair, on the axis grid as the view shows it now."""
    grid = steps.whole_grid(u, steps.view_region(u, window))
    road_stair.mirror_stair(u, window, grid, "平台交换", "1/A", "2/B")
    u.shot(keep_as="stair_landings_swapped")


def check(rows):
    steps.expect_member_formwork(rows, STAIR, TOTAL, TOLERANCE, "the stair's formwork")


def pick_stair(u, window):
    """The property pane raised and the stair picked a quarter of the way across and along (on
    its first flight): the pane lists its 类型 row, which is returned."""
    steps.raise_property_pane(u)
    grid = steps.whole_grid(u, steps.view_region(u, window))
    (x0, y0), (x1, y1) = grid.point("1/A"), grid.point("2/B")
    u.click(x0 + (x1 - x0) // 4, y0 + (y1 - y0) // 4)
    return u.wait_text("类型", region=PROPERTY_PANE)


def type_over_kind(u, window):
    """The stair picked, its 类型 row's value cell clicked, Ctrl+A and 12ab typed: a row that
    took typing would show 12ab in its cell before Return; this one shows none, and after
    Return still reads 双跑楼梯. Escape closes what the click opened and clears the pane."""
    x, y, w, h = steps.view_region(u, window)
    kind = pick_stair(u, window)
    u.click(PROPERTY_PANE[0] + PROPERTY_PANE[2] * 3 // 4, kind.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type("12ab")
    time.sleep(1)
    if u.find_text("12ab", region=PROPERTY_PANE):
        u.shot(keep_as="stair-kind-typed")
        raise ScenarioError("the stair's 类型 row took 12ab typed into it")
    u.key("Return")
    time.sleep(1)
    u.wait_text("双跑楼梯", region=PROPERTY_PANE)
    u.shot(keep_as="stair-kind-kept")
    u.key("Escape")
    u.move(x + w // 2, y + 20)
    u.key("Escape")
    u.wait_no_text("类型", region=PROPERTY_PANE)
    return True


def type_flight_width(u, window, text, shown, said):
    """The property pane raised, the stair picked a quarter of the way across and along (on its
    first flight); the pane's grid, focused by a click on 类型, scrolls under the wheel down to
    梯段1宽(mm), which is typed over and Return: the pane shows `shown`, the prompt line `said`."""
    kind = pick_stair(u, window)
    u.click(*kind.centre)
    u.move(kind.x + 40, kind.centre[1])
    u.wheel(-5)
    type_in_row(u, window, "梯段1宽(mm)", text, shown, "flight-width-" + text)
    if said:
        steps.wait_status(u, said)
    return True
