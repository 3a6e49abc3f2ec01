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
each figure within 0.0015 of the hand's. The click that ends KL2 aims at axis point 6/B with
L2's corners 125 either side of it, and the one that starts L1 at 3/A with KL1's corners 150
beside it: at the floor's scale the view snaps to a corner there, and the user zooms in over
the point until the snap's marker is on it. The KL ends on the axis point, not at that corner
(which gave it 5.875 of length, 9.098 m², and lost the KL's corner to both members).

Then the program started again with a new project of its own, 1层 made current, an axis grid,
and two L corners of equal beams 300x600 drawn in the two orders: KLA along A from 1 to 3 and then KLB along 1 from A to B; KLD along 4
from B to C and then KLC along B from 4 to 6. "计算模板" over them, both reports exported. Of two
equal beams that both end at the corner the one whose middle lies further left keeps it
(KLB, KLD); by hand, for each pair:
  KLB 3.0 long whole: sides 2*3.0*0.6 = 3.6, ends 2*0.18 = 0.36, soffit 0.9, less KLA against
      its side and its end (2*0.15*0.6 = 0.18): 4.68; 0.54
  KLA without the 150 x 150 square: sides 6.0*0.6 + 5.85*0.6 = 7.11, far end 0.18, its start
      beside KLB 0.15*0.6 = 0.09, soffit 1.8 - 0.0225 = 1.7775: 9.1575; 1.08 - 0.0135 = 1.0665
The soffit of 1.7775 m² is written 1.778 and the concrete of 1.0665 m³ 1.067, both rounded
half away from zero: KLA and KLC, drawn in the two orders, show the same formulas, 9.158 m² and
1.067 m³; the floor's totals are those of its rows, 27.676 m² and 3.214 m³.
"""

import os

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
EQUAL = [
    ("KLA 300x600", [("1/A", "3/A")]),
    ("KLB 300x600", [("1/A", "1/B")]),
    ("KLD 300x600", [("4/B", "4/C")]),
    ("KLC 300x600", [("4/B", "6/B")]),
]
# As the report writes them: (m², m³).
GIVES = (9.158, 1.067)
KEEPS = (4.68, 0.54)
EQUAL_EXPECTED = {"KLA": GIVES, "KLB": KEEPS, "KLC": GIVES, "KLD": KEEPS}


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("beams-seen", steps.expect_beams, u, window, BEAMS)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "6/C", margin=40), "corners.xlsx",
                          lambda rows: expect_rows(rows, 0, "formwork"), FLOOR)
    report = road.step("report-concrete", steps.open_report, u)
    road.step("report-floor-concrete", steps.report_floor, u, report, FLOOR)
    road.step("concrete", steps.show_concrete_report, u, report, FLOOR)
    path = road.path("out", "corners-concrete.xlsx")
    road.step("export-concrete", steps.export_report, u, report, path)
    expect_rows(steps.read_report_workbook(path), 1, "concrete")
    road.step("report-closed-concrete", steps.close_report, u, report)
    steps.quit_without_saving(road, window)

    os.makedirs(road.path("equal"), exist_ok=True)
    road.program.start()
    road.step("started-equal", steps.wait_main_window, u)
    window = road.step("new-project-equal", steps.new_project, u, road.path("equal"), PROJECT)
    road.step("floor-current-equal", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid-equal", steps.place_axis_grid, u, window)
    road.step("equal-beams", steps.draw_beams, u, window, EQUAL)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "6/C", margin=40), "equal.xlsx",
                          lambda rows: expect_equal(rows, 0, "formwork"), FLOOR, "-equal")
    report = road.step("report-equal-concrete", steps.open_report, u)
    road.step("report-floor-equal-concrete", steps.report_floor, u, report, FLOOR)
    road.step("equal-concrete", steps.show_concrete_report, u, report, FLOOR)
    path = road.path("out", "equal-concrete.xlsx")
    road.step("export-equal-concrete", steps.export_report, u, report, path)
    expect_equal(steps.read_report_workbook(path), 1, "concrete")
    road.step("report-closed-equal-concrete", steps.close_report, u, report)
    steps.quit_without_saving(road, window, "quit-equal")


def expect_equal(rows, which, what):
    """Each row as the report writes it, to the thousandth; the two beams that give their
    corner have one formula; the total is the sum of the rows."""
    for label, shown in EQUAL_EXPECTED.items():
        got = rows.get(label, (None, None))
        steps.expect(got[1] is not None and abs(got[1] - shown[which]) < 1e-9,
                     "the %s of %s: %r, not %r (all rows: %r)" % (what, label, got, shown[which], rows))
    steps.expect(rows["KLA"][0] == rows["KLC"][0],
                 "KLA and KLC, drawn in the two orders: %r and %r" % (rows["KLA"], rows["KLC"]))
    if which == 0:
        steps.expect("1.778" in rows["KLA"][0], "the soffit of 1.7775 m2 in %r" % (rows["KLA"],))
    total = sum(shown[which] for shown in EQUAL_EXPECTED.values())
    got = rows.get("总计", (None, None))
    steps.expect(got[1] is not None and abs(got[1] - total) < 1e-9, "the %s total: %r, not %r" % (what, got, total))


def expect_rows(rows, which, what):
    for label, hand in EXPECTED.items():
        got = rows.get(label, (None, None))
        steps.expect(got[1] is not None and abs(got[1] - hand[which]) < 0.0015,
                     "the %s of %s: %r, not %r (all rows: %r)" % (what, label, got, hand[which], rows))
    total = sum(hand[which] for hand in EXPECTED.values())
    got = rows.get("总计", (None, None))
    steps.expect(got[1] is not None and abs(got[1] - total) < 0.003,
                 "the %s total: %r, not %r" % (what, got, total))
