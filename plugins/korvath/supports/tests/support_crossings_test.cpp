/*
 * Exercises the plane geometry beneath the support searches: crossing an outline with a line,
 * finding the face at a point, and the tests for segments and points. CrossLine works on the
 * unbounded line, so hits behind its origin are returned with a negative distance, whereas
 * EntryCrossings leaves out pieces behind the origin. Hits are sorted with SortHitsByAlong before
 * a test relies on their order. The table-driven cases pin down what happens exactly on a boundary
 * and just past a tolerance.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/supports/beam_segment.h"
#include "plugins/korvath/supports/outline_geometry.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportScene;

TEST(SupportCrossings, LineAcrossASquareEntersAndLeaves)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(1000, -250, 1500, 250);
    std::vector<SupportHit> hits;
    column.CrossLine(sys::Line2d({0, 0}, {1, 0}), &hits);
    ASSERT_EQ(hits.size(), 2u);
    // Edges need not be met in line order, so the hits are sorted before the first is read as the
    // entry.
    SortHitsByAlong(hits);
    EXPECT_DOUBLE_EQ(hits[0].along, 1000);
    EXPECT_DOUBLE_EQ(hits[1].along, 1500);
    EXPECT_EQ(hits[0].part, &column.parts[0]);
    // Vertices start with the last corner (1000, 250): edge 1 runs down the left face.
    EXPECT_EQ(hits[0].edge, 1);
    EXPECT_EQ(hits[0].point.z, 0);
}

// Two edges share the corner and both report it, so a mere touch yields two hits at one point
// rather than none or one. The corner lies behind the line's origin, about 707 back, and is found
// all the same.
TEST(SupportCrossings, ThroughAVertexGivesBothEdgesAtTheVertex)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(0, 0, 500, 500);
    std::vector<SupportHit> hits;
    // A diagonal that only touches the corner (500, 0).
    column.CrossLine(sys::Line2d({1000, 500}, sys::Point2d(1, 1).Normalized()), &hits);
    ASSERT_EQ(hits.size(), 2u);
    for (const SupportHit& h : hits) {
        EXPECT_NEAR(h.point.x, 500, 1e-9);
        EXPECT_NEAR(h.point.y, 0, 1e-9);
    }
    EXPECT_NE(hits[0].edge, hits[1].edge);
}

// The bottom edge lies on the line and has no single crossing point, so it is left out. The check
// on the edge directions confirms that both hits come from the upright sides.
TEST(SupportCrossings, EdgeAlongTheLineIsNotCrossed)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(0, 0, 500, 500);
    std::vector<SupportHit> hits;
    // Along the bottom edge: only the two side edges are crossed, at the corners.
    column.CrossLine(sys::Line2d({-100, 0}, {1, 0}), &hits);
    ASSERT_EQ(hits.size(), 2u);
    for (const SupportHit& h : hits)
        EXPECT_NEAR(std::abs(column.parts[0].edges[h.edge].direction.y), 1.0, 1e-12);
}

TEST(SupportCrossings, RoundMemberUsesItsOwnTolerance)
{
    SupportScene scene;
    auto& round = scene.Add("CZhuGouJian");
    // A bulge of 1 makes a half circle, so the two vertices describe a full circle of radius 300
    // around the origin.
    round.outlines = MemberOutlineList{{sys::PolyVertex({-300, 0}, 1.0f), sys::PolyVertex({300, 0}, 1.0f)}};
    BeamSupport& s = scene.Gather(round);
    ASSERT_TRUE(s.isRound);
    std::vector<SupportHit> hits;
    // With tolerance 20 a line through the centre would lose the chords near it to the band.
    s.parts[0].CrossLine(sys::Line2d({-1000, 1}, {1, 0}), &hits, 20);
    ASSERT_EQ(hits.size(), 2u) << "0.3 is used, not the 20 passed";
    SortHitsByAlong(hits);
    // The circle is made of chords, so the distances are compared within 0.5 instead of exactly.
    EXPECT_NEAR(hits[0].along, 700, 0.5);
    EXPECT_NEAR(hits[1].along, 1300, 0.5);
    EXPECT_EQ(s.parts[0].EdgeIndexAt(sys::Point3d(300, 0, 0), {1, 0}), -1) << "round members have no face edges";
}

TEST(SupportCrossings, EdgeIndexAtAFaceWithinFiveMillimetres)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(0, 0, 500, 500);
    SupportPart& part = column.parts[0];
    // Edge 1 runs from (0, 500) down to (0, 0).
    EXPECT_EQ(part.EdgeIndexAt(sys::Point3d(-4, 250, 0), {1, 0}), 1);
    // At 4 mm from the face the edge is found, at 6 mm it is not.
    EXPECT_EQ(part.EdgeIndexAt(sys::Point3d(-6, 250, 0), {1, 0}), -1);
    EXPECT_EQ(part.EdgeIndexAt(sys::Point3d(-4, 250, 0), {0, 1}), -1) << "a face parallel to the direction is skipped";
}

TEST(SupportCrossings, EdgeIndexAtAnArcChordReachesFurther)
{
    SupportScene scene;
    auto& wall = scene.Add("CQiangGouJian");
    // A bulge is the tangent of a quarter of the arc's angle: for 90 degrees that is tan(22.5
    // degrees), or tan(pi / 8).
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    wall.outlines = MemberOutlineList{
        {sys::PolyVertex({0, 0}, 0.0f), sys::PolyVertex({1000, 0}, quarter), sys::PolyVertex({0, 1000}, 0.0f)}};
    BeamSupport& s = scene.Gather(wall);
    SupportPart& part = s.parts[0];
    // 8 mm outside the arc at 10.5 degrees: beyond the face reach, within twice a chord.
    const double angle = 10.5 * M_PI / 180;
    // The arc has radius 1000 around the origin, so a radius of 1008 puts the point 8 mm outside
    // it. A straight face would already be out of reach at that distance.
    const sys::Point3d outside(1008 * std::cos(angle), 1008 * std::sin(angle), 0);
    const int edge = part.EdgeIndexAt(outside, {-std::cos(angle), -std::sin(angle)});
    ASSERT_NE(edge, -1);
    // The index must fall within the chords made from the first arc, not on one of the two
    // straight sides.
    EXPECT_GT(edge, part.arcRanges[0].first);
    EXPECT_LE(edge, part.arcRanges[0].second);
}

// The first column ends at x = -300, behind both lines' origin at x = 0, so it adds nothing to
// either list. The second yields entry and exit. Either output may be null when just one line is
// of interest.
TEST(SupportCrossings, EntryCrossingsSkipPairsBehindTheOrigin)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(-800, -250, -300, 250);
    scene.Column(1000, -250, 1500, 250);
    BeamSupport& second = *scene.supports.back();
    std::vector<SupportHit> a, b;
    const sys::Line2d lineA({0, 100}, {1, 0}), lineB({0, -100}, {1, 0});
    column.EntryCrossings(lineA, lineB, column.box2d, &a, &b);
    EXPECT_TRUE(a.empty()) << "the whole piece lies behind the origin";
    second.EntryCrossings(lineA, lineB, second.box2d, &a, nullptr);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a[0].along, 1000);
    // The lines still cross this column; the far-off box alone keeps the result empty.
    second.EntryCrossings(lineA, lineB, sys::Bound2d({5000, 5000}, {6000, 6000}), nullptr, &b);
    EXPECT_TRUE(b.empty()) << "pieces away from the box are not looked at";
}

// A segment with one end on the line counts as straddling it, whichever side the other end is on.
// One lying wholly along the line does not.
TEST(SupportCrossings, SegmentStraddlesLine)
{
    const sys::Line2d line({0, 0}, {1, 0});
    const struct {
        sys::Point2d a, b;
        bool expected;
    } cases[] = {
        {{0, -1}, {0, 1}, true}, {{0, 1}, {5, 2}, false}, {{0, -1}, {3, -2}, false},
        {{0, 0}, {0, 3}, true},  {{0, 0}, {5, 0}, false}, {{2, -3}, {2, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentStraddlesLine(sys::Segment2d(c.a, c.b), line), c.expected) << c.a.x << "," << c.a.y;
    }
}

// An end that stops short of the other segment by up to about 10 still counts as touching: 9
// passes and 11 fails. That allowance does not help a crossing 300 past the end of the first
// segment.
TEST(SupportCrossings, BeamSegmentsCross)
{
    const BeamSegment a({0, 0}, {1000, 0});
    const struct {
        const char* name;
        sys::Point2d s, e;
        bool expected;
    } cases[] = {
        {"X", {500, -500}, {500, 500}, true},
        {"T", {500, 0}, {500, 800}, true},
        {"L", {1000, 0}, {1000, 800}, true},
        {"one side beyond 10", {500, 11}, {500, 800}, false},
        {"an end within 10 of the line touches it", {500, 9}, {500, 800}, true},
        {"beyond a's end", {1300, -500}, {1300, 500}, false},
        {"parallel", {0, 100}, {1000, 100}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeamSegmentsCross(a, BeamSegment(c.s, c.e)), c.expected) << c.name;
    }
}

// The result is 1 inside, 0 outside and -1 on the boundary, so it must not be used as a plain
// truth value. Just above the top edge, 0.05 still counts as on it and 0.2 does not; 0.05 beyond
// the right edge is already outside.
TEST(SupportCrossings, PointInOutline)
{
    const std::vector<sys::Point2d> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const struct {
        sys::Point2d p;
        int expected;
    } cases[] = {
        {{500, 500}, 1}, {{1500, 500}, 0}, {{-1, 500}, 0},       {{0, 500}, -1},     {{1000.05, 500}, 0},
        {{500, 0}, -1},  {{0, 0}, -1},     {{500, 1000.05}, -1}, {{500, 1000.2}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInOutline(c.p, square), c.expected) << c.p.x << "," << c.p.y;
    // Two vertices enclose no area, so the answer is outside even for a point that coincides with
    // one of them.
    EXPECT_EQ(PointInOutline({0, 0}, {{0, 0}, {1, 1}}), 0) << "fewer than three vertices";
}

} // namespace
} // namespace korvath
