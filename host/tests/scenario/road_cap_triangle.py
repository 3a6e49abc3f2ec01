"""The irregular pile cap drawn as a triangle, alone on the floor: a new project, 1层 made
current, an axis grid, the family "基础" and its "异形承台", whose outline is clicked at the axis
points 2/A, 3/A and 3/B and closed by a right click; "计算模板" over the cap, and the report
("查看报表") exported.

The hand working (the cap's record: 500 high, standing on the ground; GB 50854: the formwork
of a cap is its contact area with the concrete, the sides, with no bottom form and the top
open; a side is deducted only where another member's face lies against it):
  the sides 2/A-3/A 3.0 m, 3/A-3/B 3.0 m, and 3/B-2/A sqrt(3² + 3²) = 4.2426 m, 4.243 to the
  millimetre; each 0.5 m high:
  0.5*(3.0+3.0+4.243) = 1.5 + 1.5 + 2.1215 = 5.1215 m²,
  with nothing to deduct: no member lies beside the cap, and no two of its own faces face
  each other (the three sides stand at 90° and 135° to each other, the top and bottom 500 apart).
"""

import road_pile_cap
import steps

PROJECT = "新工程"
FLOOR = "1层"
CAP = "YX_1"
FORMULA = "0.5*(3.0+3.0+4.243)"
TOTAL = 5.1215
# The report's value to the thousandth the report keeps.
TOLERANCE = 0.0006


def run(road):
    steps.one_member_formwork(road, "triangle-cap", road_pile_cap.place_irregular_cap, [["2/A", "3/A", "3/B"]],
                              ("2/A", "3/B"), 40, "triangle_cap.xlsx", check, PROJECT, FLOOR)


def check(rows):
    steps.expect_member_formwork(rows, CAP, TOTAL, TOLERANCE, "the triangle cap's formwork", FORMULA)
