/*
 * Checks the plan geometry of a BeamSpanModel: the outline polygon beside its centre line, the
 * points along straight and curved edges, vertex access, transformation and summed lengths. Each
 * test builds a span from plan points, sets bulges or a section straight on its members, and
 * compares the result with coordinates worked out by hand. The outline is cached in the span, so a
 * changed section shows up only after ResetCaches. Outline points run along the right-hand side
 * and come back along the left, an order the index arithmetic in these tests relies on.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {
namespace {

constexpr double kSpanOutlinePi = 3.14159265358979323846;

// The size check must come first because the loop indexes both lists by want's length. A failed
// ASSERT leaves only this helper, so the calling test carries on with its next statement.
void ExpectPoints(const std::vector<sys::Point2d>& got, const std::vector<sys::Point2d>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
    }
}

// A bulge is the tangent of a quarter of the arc's sweep, so 1 means tan(45°), a sweep of 180
// degrees. With the 6000 chord this gives radius 3000 about (3000, 0); the sign of the bulge
// chooses the side.
BeamSpanModel Semicircle(float bulge)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.centreLine[0].bulge = bulge;
    return span;
}

TEST(SpanOutline, StraightSpanOutlineRunsRightSideThenLeftSideBack)
{
    // 301 wide: the half width is the integer 150.
    for (const int width : {300, 301}) {
        BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
        span.BuildOutline(width);
        ExpectPoints(span.outlineCache, {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}});
        EXPECT_DOUBLE_EQ(span.Length(), 6000.0);
    }
}

TEST(SpanOutline, GetOutlineRebuildsWithTheCurrentSectionAfterAReset)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    // With no beam passed to GetOutline, the width has to come from the span's own section: 300
    // gives edges at y -150 and 150.
    span.bottomNote.Section.Set(300, 600);
    std::vector<sys::Point2d> outline;
    span.GetOutline(outline, nullptr);
    ExpectPoints(outline, {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}});

    span.bottomNote.Section.Set(400, 600);
    span.GetOutline(outline, nullptr);
    EXPECT_DOUBLE_EQ(outline[0].y, -150.0) << "the cache holds until it is reset";
    span.ResetCaches();
    span.GetOutline(outline, nullptr);
    ExpectPoints(outline, {{0, -200}, {6000, -200}, {6000, 200}, {0, 200}});
}

TEST(SpanOutline, SemicircleIsDividedIntoOnePointPerDegree)
{
    const BeamSpanModel span = Semicircle(1.0f);
    std::vector<sys::Point2d> points;
    // With true the arc is broken into points. The 180 degree sweep gives 180 points, and the last
    // one is held to the tighter tolerance.
    span.CollectEdgePoints(points, true);
    ASSERT_EQ(points.size(), 180u);
    EXPECT_NEAR(points.front().x, 0.0, 1e-6);
    EXPECT_NEAR(points.back().x, 6000.0, 1e-9);
    for (const sys::Point2d& p : points) {
        EXPECT_NEAR(p.Subtract(sys::Point2d(3000, 0)).Length(), 3000.0, 1e-6);
        // Counter-clockwise from (0, 0) to (6000, 0) runs below the chord.
        EXPECT_LE(p.y, 1e-6);
    }
    EXPECT_NEAR(span.Length(), kSpanOutlinePi * 3000, 1.0);

    // With false only the vertices are listed, whatever the bulge. The vector still holds 180
    // points here, so a result of two also shows that old content is replaced.
    span.CollectEdgePoints(points, false);
    ExpectPoints(points, {{0, 0}, {6000, 0}});
}

TEST(SpanOutline, NegativeBulgeListsTheSwappedArcFromStartToEnd)
{
    // The sweep is negative here, yet the list must still start at the span's start and not at the
    // start of the swapped arc.
    const BeamSpanModel span = Semicircle(-1.0f);
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, true);
    ASSERT_EQ(points.size(), 180u);
    EXPECT_NEAR(points.front().x, 0.0, 1e-6);
    EXPECT_NEAR(points.front().y, 0.0, 1e-6);
    EXPECT_NEAR(points.back().x, 6000.0, 1e-9);
    // Mirror image of the positive arc: clockwise over the top, x growing along the list.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GE(points[i].y, -1e-6);
        EXPECT_GT(points[i].x, points[i - 1].x);
    }
}

TEST(SpanOutline, ArcOfOneDegreeCountsAsStraight)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(1000, 0));
    // A quarter of one degree goes into the tangent, so the sweep is one degree, the limit at
    // which the span still yields just its two end points.
    span.centreLine[0].bulge = static_cast<float>(std::tan(kSpanOutlinePi / 180 / 4));
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, true);
    ExpectPoints(points, {{0, 0}, {1000, 0}});
}

TEST(SpanOutline, ArcOutlinePairsBothSidesOnTheSameRadius)
{
    BeamSpanModel span = Semicircle(1.0f);
    span.BuildOutline(300);
    const std::vector<sys::Point2d>& o = span.outlineCache;
    ASSERT_EQ(o.size() % 2, 0u);
    const std::size_t h = o.size() / 2;
    // One point per two degrees: count = trunc(pi / 0.034906 + 0.5) = trunc(90.0017 + 0.5)
    // = 90 on both sides (same sweep); 89 after the arc's last point is dropped, then the
    // side's end point: 90 a side.
    ASSERT_EQ(h, 90u);
    const sys::Point2d centre(3000, 0);
    for (std::size_t m = 0; m < h; ++m) {
        // Travelling counter-clockwise, the right-hand side is the outer one.
        EXPECT_NEAR(o[m].Subtract(centre).Length(), 3150.0, 1e-6) << m;
        // The left side is stored backwards, so partners mirror about the middle: of 180 points, 0
        // pairs with 179 and 89 with 90.
        const sys::Point2d& left = o[o.size() - 1 - m];
        EXPECT_NEAR(left.Subtract(centre).Length(), 2850.0, 1e-6) << m;
        // The cross product of two unit vectors is the sine of the angle between them, so zero
        // means that both points lie on one radius.
        EXPECT_NEAR(o[m].Subtract(centre).Normalized().Cross(left.Subtract(centre).Normalized()), 0.0, 1e-9) << m;
    }
}

TEST(SpanOutline, VertexAccessCountsNegativeIndexesFromTheEnd)
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 1000)});
    // Distinct bulges show that SetVertex replaces the point alone.
    span.centreLine[1].bulge = 0.5f;
    span.centreLine[2].bulge = 0.25f;
    sys::Point2d p;
    EXPECT_EQ(span.VertexAt(p, -1), sys::Point2d(1000, 1000));
    EXPECT_EQ(span.VertexAt(p, 1), sys::Point2d(1000, 0));

    span.SetVertex(-1, sys::Point2d(7, 8));
    EXPECT_EQ(span.centreLine[2].point, sys::Point2d(7, 8));
    EXPECT_EQ(span.centreLine[2].bulge, 0.25f);
    // Indexes wrap in both directions. With three vertices, 3 comes round to 0, and -4 becomes -1
    // and then 2.
    span.SetVertex(3, sys::Point2d(5, 6));
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(5, 6));
    span.SetVertex(-4, sys::Point2d(9, 9));
    EXPECT_EQ(span.centreLine[2].point, sys::Point2d(9, 9));
}

TEST(SpanOutline, TransformMovesPointsAndKeepsBulges)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(1000, 0));
    span.centreLine[0].bulge = 0.5f;
    // The outline is built first so that the transform has a filled cache to drop.
    span.BuildOutline(300);
    span.TransformBy(sys::Matrix44::Translation(10, 20, 30));
    ExpectPoints({span.centreLine[0].point, span.centreLine[1].point}, {{10, 20}, {1010, 20}});
    EXPECT_EQ(span.centreLine[0].bulge, 0.5f);
    EXPECT_TRUE(span.outlineCache.empty()) << "an outline of the old place must not survive";
}

TEST(SpanOutline, LevelTopLineHasOnePointPerVertex)
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 500)});
    // One unrelated point is put in beforehand; it must be replaced, not kept in front of the
    // three new ones.
    span.topProfile = {sys::Point3d(1, 2, 3)};
    span.SetLevelTopLine(2900);
    ASSERT_EQ(span.topProfile.size(), 3u);
    EXPECT_EQ(span.topProfile[2].x, 1000.0);
    EXPECT_EQ(span.topProfile[2].y, 500.0);
    EXPECT_EQ(span.topProfile[2].z, 2900.0);
}

TEST(SpanOutline, LengthsAreSummedPerDirection)
{
    // The segments are 2000 and 3000 along +x, one of zero length, and 1000 along -x. That makes
    // 5000 and 1000: opposite directions stay apart, and the repeated point adds no entry of its
    // own.
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(2000, 0), sys::Point2d(5000, 0), sys::Point2d(5000, 0),
                        sys::Point2d(4000, 0)});
    std::vector<DirectionLength> list;
    span.SumLengthsByDirection(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].length, 5000.0);
    EXPECT_EQ(list[0].direction, sys::Point2d(1, 0));
    EXPECT_DOUBLE_EQ(list[1].length, 1000.0);
    EXPECT_EQ(list[1].direction, sys::Point2d(-1, 0));
    // A second span adds into the same entries.
    span.SumLengthsByDirection(list);
    EXPECT_DOUBLE_EQ(list[0].length, 10000.0);
}

} // namespace
} // namespace korvath
