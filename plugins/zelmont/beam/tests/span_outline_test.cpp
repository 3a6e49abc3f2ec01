// Span outlines, chains of spans and the cut lines where a beam runs into a column.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/span_chain.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"

namespace zelmont {
namespace {

using testing::FloorFixture;

// Order counts as well as position, so a change of starting vertex or winding fails here. The size
// assertion leaves only this helper when it fails, which keeps the loop from indexing past the
// shorter list.
void ExpectPoints(const std::vector<sys::Point2d>& actual, const std::vector<sys::Point2d>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
    }
}

TEST(SpanOutline, StraightSpanOfWidth300) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"300x600");
    beam.AddSpan({0, 0}, {6000, 0}, true);
    std::vector<sys::Point2d> outline;
    // The result counts the points of the right side, which come first; the left side follows from
    // the end back to the start. Running along +x with width 300, the right side is y = -150 and
    // the left y = 150.
    EXPECT_EQ(beam.spans[0].Outline(&outline), 2);
    ExpectPoints(outline, {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}});

    BulgePolygonList polygons;
    ASSERT_TRUE(beam.GetProperty(4, &polygons));
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].size(), 4u);
    EXPECT_NEAR(polygons[0][0].point.y, -150, 1e-9);
    EXPECT_NEAR(polygons[0][2].point.y, 150, 1e-9);
}

TEST(SpanOutline, ArcSpanIsCounterClockwiseAndStartsAtTheStart) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"300x600");
    beam.AddSpan({-3000, 0}, {3000, 0}, true);
    beam.spans[0].bulge = -1.0f; // a half circle of radius 3000 through (0, 3000)
    std::vector<sys::Point2d> outline;
    const int n = beam.spans[0].Outline(&outline);
    ASSERT_EQ(n, 90);
    ASSERT_EQ(outline.size(), 180u);
    EXPECT_NEAR(outline.front().x, -2850, 1e-6); // the right side of a clockwise arc is inside
    EXPECT_NEAR(outline[static_cast<std::size_t>(n - 1)].x, 2850, 1e-6);
    // The left side closes the ring back at the start, on the outer radius 3000 + 150.
    EXPECT_NEAR(outline.back().x, -3150, 1e-6);
    double area = 0;
    // The shoelace sum is twice the signed area, positive for a counter-clockwise ring: the inner
    // side runs clockwise over the top and the longer outer side returns the other way.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += outline[i].Cross(outline[(i + 1) % outline.size()]);
    EXPECT_GT(area, 0);
}

// Two collinear spans; the second differs in top or width by the given amount.
bool Continues(int topDifference, int widthDifference) {
    // Callers vary one difference at a time, because a non-zero top difference replaces the whole
    // section and with it any changed width.
    ZrdMBFouces beam;
    beam.ParseNotation(L"300x600");
    beam.AddSpan({0, 0}, {3000, 0}, true);
    beam.AddSpan({3000, 0}, {6000, 0}, false);
    if (widthDifference != 0)
        beam.spans[1].section = {static_cast<std::uint16_t>(300 + widthDifference), 600, 0, kTopUnset};
    if (topDifference != 0) beam.spans[1].section = {300, 600, 0, topDifference};
    // Goes in as the first span to take and comes back past the last one taken, so 2 means both
    // spans joined.
    int index = 0;
    std::vector<sys::PolyVertex> chain;
    beam.GetSpanChain(&index, &chain);
    return index == 2 && chain.size() == 2; // one chain, the middle vertex dropped
}

TEST(SpanChain, BreaksAtSixMillimetresOfTopAndFiveOfWidth) {
    EXPECT_TRUE(Continues(0, 0));
    EXPECT_TRUE(Continues(5, 0));
    EXPECT_FALSE(Continues(6, 0));
    EXPECT_TRUE(Continues(0, 4));
    EXPECT_FALSE(Continues(0, 5));
}

TEST(SpanCuts, ColumnAtTheStartCutsAlongItsFace) {
    FloorFixture floor;
    floor.Column({0, 0}, 30);
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    // The cuts are read only after this call, which returns 1 here and 0 for the beam alone on its
    // floor below.
    EXPECT_EQ(beam->Rebuild(true), 1);
    std::vector<sys::Point2d> cut;
    beam->spans[0].CutLine(&cut, true);
    ExpectPoints(cut, {{300, -150}, {300, 150}}); // from the right side to the left
    EXPECT_TRUE(beam->spans[0].endCut.empty());

    std::vector<sys::Point2d> outline;
    int index = 0;
    // Only the start has a cut, so the outline begins at the column face x = 300 while the other
    // end stays at 6000.
    BuildChainOutline(beam->spans[0], &index, &outline, nullptr, false);
    ExpectPoints(outline, {{300, -150}, {6000, -150}, {6000, 150}, {300, 150}});
}

TEST(SpanCuts, ColumnsAtBothEndsAndAFloorWithoutNeighbours) {
    FloorFixture floor;
    // Rebuilt before any column is added, so the floor holds nothing but this beam.
    ZrdMBFouces* lonely = floor.Beam({0, 5000}, {6000, 5000});
    EXPECT_EQ(lonely->Rebuild(true), 0);

    floor.Column({0, 0}, 30);
    floor.Column({6000, 0}, 30);
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    ASSERT_EQ(beam->Rebuild(true), 1);
    std::vector<sys::Point2d> cut;
    beam->spans[0].CutLine(&cut, false);
    // The far column's face lies 300 before its centre: 6000 - 300 = 5700. The points again run
    // from the right side to the left.
    ExpectPoints(cut, {{5700, -150}, {5700, 150}});
}

// The 500 deep beam starts on the axis of the 700 deep one and is cut at its side, y = 300 / 2 =
// 150; the deeper beam keeps both ends.
TEST(SpanCuts, TheLowerOfTwoCrossingBeamsIsCut) {
    FloorFixture floor;
    ZrdMBFouces* main = floor.Beam({-3000, 0}, {3000, 0}, L"KL1 300x700");
    ZrdMBFouces* secondary = floor.Beam({0, 0}, {0, 4000}, L"L1 250x500");
    ASSERT_EQ(secondary->Rebuild(true), 1);
    std::vector<sys::Point2d> cut;
    secondary->spans[0].CutLine(&cut, true);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[0].y, 150, 1e-6);
    ASSERT_EQ(main->Rebuild(true), 1);
    EXPECT_TRUE(main->spans[0].startCut.empty());
    EXPECT_TRUE(main->spans[0].endCut.empty());
}

} // namespace
} // namespace zelmont

namespace zelmont {
namespace {

// A member read from a hostile record: far and non-finite coordinates draw and cut without
// failing.
TEST(SpanOutline, HostileCoordinatesStayDefined) {
    testing::FloorFixture floor;
    floor.Column({0, 0}, 30);
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    beam->AddSpan({6000, 0}, {1e300, 0}, false);
    // Every comparison with NaN except != is false, so range checks on this end can fall through
    // either way.
    beam->AddSpan({1e300, 0}, {std::nan(""), 5}, false);
    // Squaring such coordinates overflows a double to infinity, and the bulge is close to the
    // largest float. The span is pushed directly, without going through AddSpan.
    beam->spans.push_back(BeamFormSpan({-1e305, 1e305}, {1e305, -1e305}, 3e38f));
    EXPECT_NO_THROW(beam->Rebuild(true));
    std::vector<sys::Point2d> axis;
    for (const BeamFormSpan& span : beam->spans) {
        // No exact axis is expected for such spans, only a count that is not negative.
        EXPECT_GE(span.Centreline(&axis), 0);
    }
}

} // namespace
} // namespace zelmont
