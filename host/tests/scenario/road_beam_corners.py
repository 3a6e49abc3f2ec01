"""L corners of two beams without a column, drawn in either order: a new project, 1层 made
current, an axis grid (axes 3000 apart); "绘制梁" with "拾取绘制" draws by clicks on snapped
axis points KL1 300x600 along A from 1 to 3 and then L1 250x500 along 3 from A to B; then
L2 250x500 along 6 from B to C and after it KL2 300x600 along B from 4 to 6. "计算模板" over
all of them, the floor's reports 模板量 and 砼量 exported.

Each pair is the same L whichever beam came first: the KL, the larger, keeps the corner where
the two overlap (125 wide in the L's 500 depth, 150 into the KL's width); the L stops at the
KL's side there. By hand (GB 50854), in m² and m³, for each pair:
  KL  6.0 long: sides 2*6.0*0.6 = 7.2, soffit 6.0*0.3 = 1.8, ends 2*0.3*0.6 = 0.36, less the L
      against its side 0.125*0.5 and against its end 0.15*0.5: 9.2225; 6.0*0.3*0.6 = 1.08
  L   side beside the KL's width 2.85*0.5 = 1.425, the other side 3.0*0.5 = 1.5, its free end
      0.25*0.5 = 0.125, at the axis beside the KL's end 0.125*0.5 = 0.0625, soffit
      0.125*2.85 + 0.125*3.0 = 0.73125: 3.84375; 3.0*0.25*0.5 - 0.125*0.15*0.5 = 0.365625
The L's soffit is written in thousandths (0.731), its concrete with three decimals (0.366):
each figure within 0.0015 of the hand's. The click that ends KL2 comes to rest on axis point
6/B with L2's corner 125 to the left of it: the KL ends on the axis point, not at that corner
(which gave it 5.875 of length, 9.098 m², and lost the KL's corner to both members).
"""

import road_raft_pit
import steps

PROJECT = "新工程"
FLOOR = "1层"
# In the order drawn.
BEAMS = [
    ("KL1 300x600", [("1/A", "3/A")]),
    ("L1 250x500", [("3/A", "3/B")]),
    ("L2 250x500", [("6/B", "6/C")]),
    ("KL2 300x600", [("4/B", "6/B")]),
]
KL = (9.2225, 1.08)
L = (3.84375, 0.365625)
EXPECTED = {"KL1": KL, "L1": L, "KL2": KL, "L2": L}


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("beams-seen", steps.expect_beams, u, window, BEAMS)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "6/C", margin=40), "corners.xlsx",
                          lambda rows: expect_rows(rows, 0, "formwork"), FLOOR)
    report = road.step("report-concrete", steps.open_report, u)
    road.step("report-floor-concrete", steps.report_floor, u, report, FLOOR)
    road.step("concrete", road_raft_pit.show_concrete, u, report)
    path = road.path("out", "corners-concrete.xlsx")
    road.step("export-concrete", steps.export_report, u, report, path)
    expect_rows(steps.read_report_workbook(path), 1, "concrete")
    road.step("report-closed-concrete", steps.close_report, u, report)
    steps.quit_without_saving(road, window)


def expect_rows(rows, which, what):
    for label, hand in EXPECTED.items():
        got = rows.get(label, (None, None))
        steps.expect(got[1] is not None and abs(got[1] - hand[which]) < 0.0015,
                     "the %s of %s: %r, not %r (all rows: %r)" % (what, label, got, hand[which], rows))
    total = sum(hand[which] for hand in EXPECTED.values())
    got = rows.get("总计", (None, None))
    steps.expect(got[1] is not None and abs(got[1] - total) < 0.003,
                 "the %s total: %r, not %r" % (what, got, total))
