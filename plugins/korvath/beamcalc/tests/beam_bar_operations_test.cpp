/*
 * Tests the operations on a single BeamBar (measuring, comparing, ordering, cutting and trimming
 * its path, choosing its joint) and the functions that create bars, shift a row's ends and lay
 * bars along a beam's centre line. Most tests build a bar from bare vertices and compare the
 * resulting path. Some results also depend on what the bar points to: Length changes its way of
 * measuring with the beam reached through startCalc, and OrderKey reads the calculators' links and
 * span index. Where a path has bulges, there is one per vertex, so operations that remove vertices
 * must keep both lists equally long.
 */
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/lay_bars_along_line.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, here tan(22.5 degrees). Half of this arc
// turns 45 degrees and so has the bulge tan(pi / 16), which the cutting tests expect.
constexpr double kQuarterBulge = 0.41421356237309503; // a quarter circle, counter-clockwise

BeamBar BeamBarOperationsBar(std::vector<sys::Point3d> vertices)
{
    BeamBar bar;
    bar.vertices = std::move(vertices);
    return bar;
}

TEST(BeamBarLength, StraightBeamMeasuresAVerticalJogByItsProjection)
{
    BeamBar bar = BeamBarOperationsBar({{0, 0, 500}, {2000, 0, 500}, {2000, 0, 300}, {5000, 0, 300}});
    int length = -1;
    bar.Length(&length);
    // The plan lengths are 2000 + 0 + 3000; the drop of 200 at x = 2000 adds nothing. The start
    // value of -1 would show an output that was never written.
    EXPECT_EQ(length, 5000);

    BeamBar single = BeamBarOperationsBar({{0, 0, 0}});
    single.Length(&length);
    EXPECT_EQ(length, 0);
}

// Gives bars a beam with a shape mode. A bar is measured by this beam's rule only once its
// startCalc points to calc, so each test sets that before calling Length.
class ShapedBeam : public ::testing::Test {
protected:
    ZrdFoucs beam;
    BeamRebarCalculator calc;
    void SetUp() override
    {
        beam.shapeMode = ZrdFoucs::kShapeTopProfile;
        calc.beam = &beam;
    }
};

TEST_F(ShapedBeam, OverlappingLapCountsOnceAndAJogCountsInFull)
{
    // Two pieces joined at vertex 1 that overlap by 40 mm.
    BeamBar lap = BeamBarOperationsBar({{0, 0, 0}, {3000, 0, 0}, {2960, 0, 0}, {6000, 0, 0}});
    // Marks the segment that leaves vertex 1 as a lap: the step back from 3000 to 2960 is then
    // taken off the total and not added to it.
    lap.jointVertices = {1};
    lap.startCalc = &calc;
    int length = 0;
    lap.Length(&length);
    // The two pieces are 3000 and 3040 long.
    EXPECT_EQ(length, 3000 + 3040 - 40);

    // Not a joint vertex: every segment by its own length.
    lap.jointVertices.clear();
    lap.Length(&length);
    // Without the mark the step back counts as ordinary path, giving 6080 where the lapped bar
    // gave 6000.
    EXPECT_EQ(length, 3000 + 40 + 3040);

    BeamBar jog = BeamBarOperationsBar({{0, 0, 500}, {2000, 0, 500}, {2000, 0, 300}, {5000, 0, 300}});
    jog.startCalc = &calc;
    jog.Length(&length);
    // The same vertices measure 5000 on a bar without a calculator; here the vertical 200 is
    // added.
    EXPECT_EQ(length, 5200);
}

TEST_F(ShapedBeam, ArcsAreMeasuredAlongTheArc)
{
    BeamBar bar = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 0}, {2000, 1000, 0}});
    // Entry i bends the segment from vertex i to vertex i + 1, so the last entry has no segment to
    // act on. The second segment is a quarter circle of radius 1000 about (1000, 1000).
    bar.bulges = {0, kQuarterBulge, 0};
    bar.startCalc = &calc;
    int length = 0;
    bar.Length(&length);
    EXPECT_EQ(length, static_cast<int>(1000 + 1000 * M_PI / 2));
}

TEST(BeamBarNetLength, TakesJointAndShapeAllowances)
{
    BeamBar bar;
    bar.pieceLengths = {9000, 6000};
    bar.joint.length = 700;
    int net = 0;
    bar.NetLength(1, &net);
    EXPECT_EQ(net, 6000 - 700);
    // An index past the end of pieceLengths gives the same result as the last piece.
    bar.NetLength(5, &net);
    EXPECT_EQ(net, 6000 - 700);
    bar.joints.push_back(RebarJoint(9000, RebarJoint::kLap, 700));
    bar.NetLength(0, &net);
    // With an entry in joints the deduction for this piece is 1400, twice the joint length of 700,
    // leaving 7600.
    EXPECT_EQ(net, 9000 - 1400);
}

TEST(BeamBarSameAs, CalculatorsMatterOnlyWhenSpansAreCompared)
{
    BeamRebarCalculator c1;
    BeamRebarCalculator c2;
    BeamBar a = BeamBarOperationsBar({{0, 0, 0}, {5000, 0, 0}});
    a.startCalc = a.endCalc = &c1;
    // Position does not matter: this bar is moved by (100, 300) and is 5004 long against 5000,
    // which still counts as the same. At 5106 below it is 5006 long, and the difference of 6 is
    // too much.
    BeamBar b = BeamBarOperationsBar({{100, 300, 0}, {5104, 300, 0}});
    b.startCalc = b.endCalc = &c2;
    EXPECT_TRUE(a.SameAs(b, false));
    EXPECT_FALSE(a.SameAs(b, true));

    b.vertices.back().x = 5106;
    EXPECT_FALSE(a.SameAs(b, false));
}

TEST(BeamBarSameAs, AnyListedFieldMakesBarsDiffer)
{
    const BeamBar base = BeamBarOperationsBar({{0, 0, 0}, {5000, 0, 0}});
    using Change = void (*)(BeamBar&);
    // Each entry changes one field on a fresh copy of base, so a failure points to that field
    // alone. The bulges entry shows that a list of zeros differs from an empty list, although both
    // describe a straight bar.
    const Change changes[] = {
        [](BeamBar& b) { b.startSpacing = 100.5; },
        [](BeamBar& b) { b.endKind = 4; },
        [](BeamBar& b) { b.kindSpec.spec.diameter = 25; },
        [](BeamBar& b) { b.kindCopy = 1; },
        [](BeamBar& b) { b.bulges = {0, 0}; },
        [](BeamBar& b) { b.trailingCount = 2; },
        [](BeamBar& b) { b.endShape.header = 8; },
        [](BeamBar& b) { b.joints.push_back(RebarJoint(9000, RebarJoint::kLap, 700)); },
        [](BeamBar& b) { b.compareSecond = 1; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        BeamBar other = base;
        changes[i](other);
        EXPECT_FALSE(base.SameAs(other, false)) << "change " << i;
    }
    EXPECT_TRUE(base.SameAs(base, true));
    EXPECT_FALSE(BeamBarOperationsBar({{0, 0, 0}}).SameAs(base, false));
}

// The key sorts bars along the beam. The lowest value needs more than reaching from the first
// calculator to the last: changing endKind from 4 to 3 already drops the bar back to the key of
// its start span.
TEST(BeamBarOrderKey, BarsThroughTheWholeBeamComeFirst)
{
    BeamRebarCalculator first;
    BeamRebarCalculator last;
    first.next = &last;
    last.previous = &first;
    last.spanIndex = 1;
    BeamBar through;
    through.startCalc = &first;
    through.endCalc = &last;
    through.startKind = 2;
    through.endKind = 4;
    EXPECT_EQ(through.OrderKey(), INT_MIN);
    through.endKind = 3;
    EXPECT_EQ(through.OrderKey(), 0);
    BeamBar second;
    second.startCalc = &last;
    // Span index 1 gives the key 1000. The start calculator decides; the end calculator is used
    // when there is no start, and a bar with neither sorts last.
    EXPECT_EQ(second.OrderKey(), 1000);
    second.startCalc = nullptr;
    second.endCalc = &last;
    EXPECT_EQ(second.OrderKey(), 1000);
    second.endCalc = nullptr;
    EXPECT_EQ(second.OrderKey(), INT_MAX);
}

// One cut of the L-shaped path built in the test: the cutting point, the end it works from and the
// vertices that must remain.
struct CutCase {
    const char* name;
    sys::Point3d point;
    bool atStart;
    std::vector<sys::Point3d> expected;
};

class CutAtPointTable : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtPointTable, CutsTheEndSegment)
{
    const CutCase& c = GetParam();
    BeamBar bar = BeamBarOperationsBar({{0, 0, 100}, {1000, 0, 100}, {1000, 1000, 100}});
    bar.bulges = {0, 0, 0};
    // The cutting points have z = 0 while the bar lies at z = 100. The point is projected onto the
    // path in plan, and the new vertex keeps the bar's height.
    bar.CutAtPoint(c.point, c.atStart);
    ASSERT_EQ(bar.vertices.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(bar.vertices[i].x, c.expected[i].x, 1e-9) << i;
        EXPECT_NEAR(bar.vertices[i].y, c.expected[i].y, 1e-9) << i;
        EXPECT_NEAR(bar.vertices[i].z, c.expected[i].z, 1e-9) << i;
    }
    EXPECT_EQ(bar.bulges.size(), c.expected.size());
}

// A point 1.5 from the start changes nothing, and one 1.5 short of the corner removes the whole
// first segment, so no tiny segment is left. The point (1200, 300) lies past the first segment,
// which is dropped, and the cut falls on the second at y = 300. Sideways distance has no effect:
// (400, 30) cuts at (400, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, CutAtPointTable,
    ::testing::Values(
        CutCase{"nearStartUnchanged", {1.5, 30, 0}, true, {{0, 0, 100}, {1000, 0, 100}, {1000, 1000, 100}}},
        CutCase{"insideFirst", {400, 30, 0}, true, {{400, 0, 100}, {1000, 0, 100}, {1000, 1000, 100}}},
        CutCase{"atFirstCorner", {998.5, 0, 0}, true, {{1000, 0, 100}, {1000, 1000, 100}}},
        CutCase{"intoSecond", {1200, 300, 0}, true, {{1000, 300, 100}, {1000, 1000, 100}}},
        CutCase{"insideLast", {30, 600, 0}, false, {{0, 0, 100}, {1000, 0, 100}, {1000, 600, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeamBarCutAtPoint, BeyondATwoPointBarEmptiesIt)
{
    BeamBar bar = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 0}});
    bar.CutAtPoint({1500, 0, 0}, true);
    // The only segment is used up, and the bar is left without vertices, not with a single
    // leftover point.
    EXPECT_TRUE(bar.vertices.empty());
}

TEST(BeamBarCutAtPoint, ArcKeepsTheRemainingArc)
{
    // A counter-clockwise quarter circle about (0, 0) from (1000, 0) to (0, 1000).
    BeamBar bar = BeamBarOperationsBar({{1000, 0, 50}, {0, 1000, 50}});
    bar.bulges = {kQuarterBulge, 0};
    const double h = 1000 / std::sqrt(2.0);
    // The point lies on the 45 degree ray, 2000 from the centre and thus well off the arc. The cut
    // lands where that ray meets the arc, at (h, h) with h about 707.1.
    bar.CutAtPoint({2 * h, 2 * h, 0}, true);
    ASSERT_EQ(bar.vertices.size(), 2u);
    EXPECT_NEAR(bar.vertices[0].x, h, 1e-6);
    EXPECT_NEAR(bar.vertices[0].y, h, 1e-6);
    EXPECT_EQ(bar.vertices[0].z, 50);
    EXPECT_NEAR(bar.bulges[0], std::tan(M_PI / 16), 1e-9);
}

TEST(BeamBarShortenEnds, ExactSegmentLengthRemovesTheSegment)
{
    BeamBar bar = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}});
    bar.bulges = {0, 0, 0};
    // Only 0.5 of the first segment would remain, so the segment goes entirely and the bar starts
    // exactly on the corner.
    bar.ShortenEnds(999.5, true);
    ASSERT_EQ(bar.vertices.size(), 2u);
    EXPECT_EQ(bar.vertices[0].x, 1000);
    EXPECT_EQ(bar.bulges.size(), 2u);

    BeamBar end = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}});
    end.ShortenEnds(700, false);
    ASSERT_EQ(end.vertices.size(), 2u);
    // The 700 first uses up the last segment of 500; the other 200 come off the segment before it:
    // 1000 - 200 = 800.
    EXPECT_NEAR(end.vertices[1].x, 800, 1e-9);
}

TEST(BeamBarShortenEnds, PartOfAnArcLeavesTheRestOfTheArc)
{
    BeamBar bar = BeamBarOperationsBar({{1000, 0, 0}, {0, 1000, 0}, {-1000, 1000, 0}});
    bar.bulges = {kQuarterBulge, 0, 0};
    const double quarter = 1000 * M_PI / 2;
    // The distance is measured along the curve: half of about 1570.8 ends at 45 degrees on the
    // circle.
    bar.ShortenEnds(quarter / 2, true);
    ASSERT_EQ(bar.vertices.size(), 3u);
    EXPECT_NEAR(bar.vertices[0].x, 1000 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(bar.vertices[0].y, 1000 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(bar.bulges[0], std::tan(M_PI / 16), 1e-9);

    // From the far end: the straight piece and half the arc.
    BeamBar back = BeamBarOperationsBar({{1000, 0, 0}, {0, 1000, 0}, {-1000, 1000, 0}});
    back.bulges = {kQuarterBulge, 0, 0};
    back.ShortenEnds(1000 + quarter / 2, false);
    ASSERT_EQ(back.vertices.size(), 2u);
    EXPECT_NEAR(back.vertices[1].x, 1000 / std::sqrt(2.0), 1e-6);
    // The straight piece of 1000 is gone and the new end lies on the arc, so the shortened arc
    // keeps its place at index 0 with a smaller bulge.
    EXPECT_NEAR(back.bulges[0], std::tan(M_PI / 16), 1e-9);
}

TEST(BeamBarTrimStartToReach, MovesAlongTheSlopeOrDropsShortSegments)
{
    BeamBar bar = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 100}, {3000, 0, 100}});
    bar.TrimStartToReach(500, false, true);
    EXPECT_NEAR(bar.vertices[0].x, 500, 1e-9);
    // The 500 is measured in plan, not along the slope, and the height follows the slope: halfway
    // along, z is 50.
    EXPECT_NEAR(bar.vertices[0].z, 50, 1e-9);

    BeamBar shortFirst = BeamBarOperationsBar({{0, 0, 0}, {200, 0, 0}, {300, 0, 0}, {3000, 0, 0}});
    BeamBar once = shortFirst;
    once.TrimStartToReach(500, false, true);
    // The first segment of 200 is shorter than 500. With the second argument false it is dropped
    // and the trimming ends there, leaving the start at 200.
    EXPECT_EQ(once.vertices.size(), 3u);
    EXPECT_EQ(once.vertices[0].x, 200);
    shortFirst.TrimStartToReach(500, true, true);
    ASSERT_EQ(shortFirst.vertices.size(), 2u);
    // With the second argument true, the segments of 200 and 100 are both dropped. The full 500 is
    // then taken from the first segment long enough, so the start is 300 + 500 = 800; the dropped
    // lengths are not credited.
    EXPECT_NEAR(shortFirst.vertices[0].x, 800, 1e-9);

    BeamBar end = BeamBarOperationsBar({{0, 0, 0}, {3000, 0, 0}});
    end.TrimStartToReach(500, false, false);
    EXPECT_NEAR(end.vertices[1].x, 2500, 1e-9);
    EXPECT_EQ(end.vertices[0].x, 0);
}

TEST(NewBars, RowAndShapeBarsStartFromTheirArguments)
{
    BeamRebarCalculator c1;
    BeamRebarCalculator c2;
    KindSpec spec;
    spec.kind = 1;
    spec.spec.grade = 3;
    spec.spec.diameter = 20;
    // The point supplies more than a position: its y becomes the side offset at both ends, and its
    // z is truncated to the height, 512.7 to 512. The layState of 0 leaves the bar open for
    // LayBarsAlongLine, which sets it to 1.
    auto row = NewRowBar(spec, 2, 4, &c1, {0, 75, 512.7}, 120, &c2);
    EXPECT_EQ(row->vertices.size(), 1u);
    EXPECT_TRUE(row->bulges.empty());
    EXPECT_EQ(row->kindCopy, 1);
    EXPECT_EQ(row->startSideOffset, 75);
    EXPECT_EQ(row->endSideOffset, 75);
    EXPECT_EQ(row->endSpacing, 120);
    EXPECT_EQ(row->height, 512u);
    EXPECT_EQ(row->endCalc, &c2);
    EXPECT_EQ(row->layState, 0);

    // A shape bar brings its finished path and uses one calculator for both ends; its layState is
    // the last argument.
    auto shape = NewShapeBar(spec.spec, &c1, {{0, 0, 0}, {100, 0, 0}}, 3);
    EXPECT_EQ(shape->startKind, 2u);
    EXPECT_EQ(shape->endKind, 2u);
    EXPECT_EQ(shape->endCalc, &c1);
    EXPECT_EQ(shape->kindSpec.kind, 0);
    EXPECT_EQ(shape->kindSpec.spec, spec.spec);
    EXPECT_EQ(shape->layState, 3);
}

TEST(ShiftRowEnds, MovesEveryBarAlongTheFirstBarsEnd)
{
    BeamBar a = BeamBarOperationsBar({{0, 0, 0}, {1000, 0, 0}});
    BeamBar b = BeamBarOperationsBar({{0, 50, 0}, {900, 50, 0}});
    BarRun row;
    row.bars = {&a, &b};
    // A positive distance lengthens the bars at whichever end is chosen: the ends move by +100
    // here, the starts by -100 below. The shift is the same for the whole row, so bars of unequal
    // length stay unequal.
    ShiftRowEnds(row, 100, true);
    EXPECT_EQ(a.vertices[1].x, 1100);
    EXPECT_EQ(b.vertices[1].x, 1000);
    ShiftRowEnds(row, 100, false);
    EXPECT_EQ(a.vertices[0].x, -100);
    EXPECT_EQ(b.vertices[0].x, -100);
}

// Sets up a bar of diameter 16 whose joint length depends on the fake host's numbers. The scope is
// the first member, so it is created before the beam objects and destroyed after them.
class JointRule : public ::testing::Test {
protected:
    testing::ScopedFakeRuleHost scope;
    ZrdFoucs beam;
    BeamRebarCalculator calc;
    BeamBar bar;
    void SetUp() override
    {
        calc.beam = &beam;
        bar.startCalc = &calc;
        bar.kindSpec.spec.grade = 3;
        bar.kindSpec.spec.diameter = 16;
        scope.host.weldFactors = {10, 5};
        scope.host.jointChanges = {0, 0, 0, 0, 3, 0};
    }
};

TEST_F(JointRule, TakesTypeLengthAndPiecesFromTheSettings)
{
    // The default joint table welds C16 top bars on one side, with 12 m stock.
    bar.ApplyJointRule(1, false);
    EXPECT_EQ(bar.joint.kind, RebarJoint::kSingleWeld);
    // The weld factor times the diameter plus the length change: 10 * 16 + 3 = 163.
    EXPECT_EQ(bar.joint.length, 10 * 16 + 3);
    ASSERT_FALSE(bar.pieceLengths.empty());
    EXPECT_EQ(bar.pieceLengths.front(), 12000);
    // The joint's gap is taken from the first piece length.
    EXPECT_EQ(bar.joint.gap, 12000);
}

TEST_F(JointRule, AJointWithATypeIsKept)
{
    bar.joint = RebarJoint(5000, RebarJoint::kLap, 900);
    bar.ApplyJointRule(1, false);
    EXPECT_EQ(bar.joint.kind, RebarJoint::kLap);
    EXPECT_EQ(bar.joint.length, 900);
    // The rule stops at a joint that already has a kind, so the piece lengths are not filled
    // either.
    EXPECT_TRUE(bar.pieceLengths.empty());
}

// One centre line with the trims at both ends and the path expected for the bar. The z values in
// expected are not compared; the height is checked against the bar's own 480.
struct LayCase {
    const char* name;
    std::vector<sys::Point2d> centreLine;
    double startTrim;
    double endTrim;
    std::vector<sys::Point3d> expected;
};

class LayBarsTable : public ::testing::TestWithParam<LayCase> {};

TEST_P(LayBarsTable, TrimsTheCentreLineAndMovesItToTheBar)
{
    const LayCase& c = GetParam();
    // Before laying, the bar has a single vertex, and its z gives the height of the whole laid
    // path.
    BeamBar bar = BeamBarOperationsBar({{0, 0, 480}});
    bar.startSideOffset = 50; // 100 mm left of the centre line of a 300 mm beam
    bar.startTrim = c.startTrim;
    bar.endTrim = c.endTrim;
    std::vector<BarRun> rows(1);
    rows[0].bars = {&bar};
    int spanLength = 0;
    for (std::size_t i = 1; i < c.centreLine.size(); ++i) {
        spanLength += static_cast<int>(std::hypot(c.centreLine[i].x - c.centreLine[i - 1].x,
                                                  c.centreLine[i].y - c.centreLine[i - 1].y));
    }
    // The side offset counts from the beam's edge at -150: -150 + 50 = -100, which puts the bar at
    // y = 100 for a line running along +x.
    LayBarsAlongLine(rows, spanLength, c.centreLine, -150);
    EXPECT_EQ(bar.layState, 1);
    ASSERT_EQ(bar.vertices.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(bar.vertices[i].x, c.expected[i].x, 1e-6) << i;
        EXPECT_NEAR(bar.vertices[i].y, c.expected[i].y, 1e-6) << i;
        EXPECT_EQ(bar.vertices[i].z, 480) << i;
    }
    EXPECT_EQ(bar.bulges.size(), c.expected.size());
}

// Trims of 3 and 2 are too small to move an end. A trim of 7000 on a line of 6000 does not empty
// the bar but starts it at 2000. In the last case the segment of 400 is dropped and the start
// still lies at 500, so the trim counts from the beginning of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayBarsTable,
    ::testing::Values(
        LayCase{"trimmedBothEnds", {{0, 0}, {6000, 0}}, 500, 300, {{500, 100, 0}, {5700, 100, 0}}},
        LayCase{"smallTrimIgnored", {{0, 0}, {6000, 0}}, 3, 2, {{0, 100, 0}, {6000, 100, 0}}},
        LayCase{"trimBeyondTwoPointLine", {{0, 0}, {6000, 0}}, 7000, 0, {{2000, 100, 0}, {6000, 100, 0}}},
        LayCase{"dropsShortSegments", {{0, 0}, {400, 0}, {6000, 0}}, 500, 0, {{500, 100, 0}, {6000, 100, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayBarsAlongLine, BarsAlreadyLaidAreLeftAlone)
{
    BeamBar bar = BeamBarOperationsBar({{7, 7, 7}});
    // A layState other than 0 protects the path: the bar keeps its single vertex, and the state
    // stays 2 and is not reset to 1.
    bar.layState = 2;
    std::vector<BarRun> rows(1);
    rows[0].bars = {&bar};
    LayBarsAlongLine(rows, 6000, {{0, 0}, {6000, 0}}, -150);
    ASSERT_EQ(bar.vertices.size(), 1u);
    EXPECT_EQ(bar.vertices[0].x, 7);
    EXPECT_EQ(bar.layState, 2);
}

} // namespace
} // namespace korvath
