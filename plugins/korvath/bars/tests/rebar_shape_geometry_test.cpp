/*
 * Checks how a bar's path is cut at its joints, classified, sketched and turned into drawn
 * polylines. Most tests build a one-line RebarShapeEdit with WithPath, add joints or end shapes,
 * and compare point counts and coordinates with values worked out by hand; the joint region test
 * passes a bare path instead. Output vectors are reused between calls, so the expected sizes also
 * show that a call replaces what the previous one left. The counts array of SketchPath carries
 * data both ways: skips on entry, shape segments on return.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/rebar_shape_edit.h"

namespace korvath {
namespace {

RebarShapeEdit WithPath(std::vector<sys::Point3d> path)
{
    // The copy into drawn has to come before the move into path; the other way round drawn would
    // be taken from a moved-from vector.
    RebarShapeEdit record;
    RebarShapeLine line;
    line.drawn = path;
    line.path = std::move(path);
    record.lines.push_back(std::move(line));
    return record;
}

// Sums the distances between neighbouring points. Starting at index 1 makes an empty or one-point
// polyline give 0 without reading out of range.
double Length(const std::vector<sys::Point3d>& points)
{
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += (points[i] - points[i - 1]).Length();
    return sum;
}

TEST(BarStretches, OneJointSplitsTheBarAfterItsGapAndHalfItsLength)
{
    // The cut lies at the middle of the lap: 2000 + 600 / 2 = 2300, which leaves 6000 - 2300 =
    // 3700 for the second stretch.
    RebarShapeEdit record = WithPath({{0, 0, 0}, {6000, 0, 0}});
    record.joints = {RebarJoint(2000, RebarJoint::kLap, 600)};
    std::vector<std::vector<sys::Point3d>> out;
    record.StretchPolylines(out, false, {}, {});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(Length(out[0]), 2300, 1e-9);
    EXPECT_NEAR(Length(out[1]), 3700, 1e-9);

    // Later joints count their whole length; a bent path is walked round its corner.
    RebarShapeEdit bent = WithPath({{0, 0, 0}, {3000, 0, 0}, {3000, 5000, 0}});
    // The path is 8000 long. The first cut is at 1000 + 200 = 1200, the second at 1000 + 400 +
    // 2000 + 200 = 3600, so the stretches are 1200, 2400 and 4400. The corner at 3000 falls into
    // the middle one, which therefore has three points.
    bent.joints = {RebarJoint(1000, RebarJoint::kLap, 400), RebarJoint(2000, RebarJoint::kLap, 400)};
    bent.StretchPolylines(out, false, {}, {});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(Length(out[0]), 1200, 1e-9);
    EXPECT_NEAR(Length(out[1]), 2400, 1e-9);
    EXPECT_EQ(out[1].size(), 3u);
    EXPECT_NEAR(Length(out[2]), 4400, 1e-9);
}

TEST(BarStretches, PlacingLaysThemAlongTheDirectionFromTheOrigin)
{
    RebarShapeEdit record = WithPath({{0, 300, 0}, {6000, 300, 50}});
    std::vector<std::vector<sys::Point3d>> out;
    // The direction has length 2 and must not scale the result: the end lies at 200 + 6000 = 6200.
    // The path's own y of 300 disappears, because distances are taken from its start, while the
    // height of 50 is kept.
    record.StretchPolylines(out, true, {100, 200}, {0, 2});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0][0].x, 100, 1e-9);
    EXPECT_NEAR(out[0][0].y, 200, 1e-9);
    EXPECT_NEAR(out[0][1].x, 100, 1e-9);
    EXPECT_NEAR(out[0][1].y, 6200, 1e-9);
    EXPECT_NEAR(out[0][1].z, 50, 1e-9);
}

TEST(JointRegions, LapRegionIsAtLeastAHundredLongAndAButtWeldIsAPoint)
{
    const std::vector<sys::Point3d> path{{0, 0, 0}, {6000, 0, 0}};
    std::vector<std::vector<sys::Point3d>> out;
    // The lap of 60 is raised to 100, and the region begins where the gap of 2000 ends.
    JointRegionPolylines(path, 1, 2, {RebarJoint(2000, RebarJoint::kLap, 60)}, out);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 2u);
    EXPECT_NEAR(Length(out[0]), 100, 1e-9);
    EXPECT_NEAR(out[0][0].x, 2000, 1e-9);

    JointRegionPolylines(path, 1, 2, {RebarJoint(2000, RebarJoint::kButtWeld, 0)}, out);
    ASSERT_EQ(out[0].size(), 1u);
    EXPECT_NEAR(out[0][0].x, 2000, 1e-9);

    // A region running over a corner follows it.
    const std::vector<sys::Point3d> bent{{0, 0, 0}, {2000, 0, 0}, {2000, 3000, 0}};
    // The region covers 1500 to 2300 along the path, so the corner at 2000 becomes its middle
    // point.
    JointRegionPolylines(bent, 1, 3, {RebarJoint(1500, RebarJoint::kLap, 800)}, out);
    ASSERT_EQ(out[0].size(), 3u);
    EXPECT_NEAR(out[0][1].x, 2000, 1e-9);
    EXPECT_NEAR(out[0][1].y, 0, 1e-9);
}

TEST(JointRegions, LapSegmentsComeOnlyFromUnmarkedLaps)
{
    RebarShapeEdit record = WithPath({{0, 0, 0}, {9000, 0, 0}});
    // Neither of these yields a segment: the first is a lap with the 0x80 mark set, the second is
    // a sleeve. Both still push later joints along by their gap and length.
    record.joints = {RebarJoint(2000, RebarJoint::kLap | 0x80, 600), RebarJoint(3000, RebarJoint::kSleeve, 0)};
    std::vector<sys::Segment3d> segments;
    LapJointSegments(record, segments);
    EXPECT_TRUE(segments.empty());
    record.joints.push_back(RebarJoint(2000, RebarJoint::kLap, 600));
    LapJointSegments(record, segments);
    ASSERT_EQ(segments.size(), 1u);
    // The third joint lies after 2000 + 600 + 3000 + 2000 mm.
    EXPECT_NEAR(segments[0].start.x, 7600, 1e-9);
    EXPECT_NEAR(segments[0].end.x, 8200, 1e-9);
}

TEST(BarPathClass, RiseOverFiveMillimetresLeavesTheLevelAndPlanBendsCount)
{
    // Used only for the record without lines, which has to classify as 0 instead of failing.
    const int noSkips[2] = {0, 0};
    struct Case {
        std::vector<sys::Point3d> path;
        int skips[2];
        int expected;
    };
    // The expected class is 2 for a rise, 1 for a bend in plan and 0 for a straight level path.
    // Both limits are exclusive: a step of 6 counts, one of exactly 5 does not.
    const Case cases[] = {
        {{{0, 0, 0}, {3000, 0, 6}}, {0, 0}, 2},
        {{{0, 0, 0}, {3000, 0, 5}}, {0, 0}, 0},
        // A rise within the skipped end points does not count.
        {{{0, 0, 0}, {3000, 0, 0}, {3000, 0, 500}}, {0, 1}, 0},
        {{{0, 0, 0}, {3000, 0, 0}, {3000, 6, 0}}, {0, 0}, 1},
        {{{0, 0, 0}, {3000, 0, 0}, {6000, 5, 0}}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithPath(c.path).ClassifyPath(c.skips), c.expected) << c.path.size();
    }
    EXPECT_EQ(RebarShapeEdit().ClassifyPath(noSkips), 0);
}

TEST(BarSketch, StraightLevelBarsNeedNoSketchWhateverTheirEnds)
{
    for (int turn : {-90, -60, 30}) {
        RebarShapeEdit record = WithPath({{0, 0, 0}, {6000, 0, 0}});
        record.startShape.SetSingleSegment(300, turn);
        record.endShape.SetSingleSegment(300, turn);
        int counts[2] = {0, 0};
        std::vector<sys::Point2d> out;
        EXPECT_EQ(record.SketchPath(counts, out, 1), 0) << turn;
    }
}

TEST(BarSketch, PlanBendIsSketchedAlongItsLongestRun)
{
    // The longest run is the 4000 from (1000, 1500) to (5000, 1500). Its start becomes the sketch
    // origin and its direction the x axis, so the first point lands at (0, -500) and the last at
    // (4000, 300). The end shape is reported in counts[1] but adds no point to the four of the
    // path.
    RebarShapeEdit record = WithPath({{1000, 1000, 0}, {1000, 1500, 0}, {5000, 1500, 0}, {5000, 1800, 0}});
    record.endShape.SetSingleSegment(200, -90);
    int counts[2] = {0, 0};
    std::vector<sys::Point2d> out;
    ASSERT_EQ(record.SketchPath(counts, out, 1), 1);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 1);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[0].x, 0, 1e-9);
    EXPECT_NEAR(out[0].y, -500, 1e-9);
    EXPECT_NEAR(out[2].x, 4000, 1e-9);
    EXPECT_NEAR(out[3].y, 300, 1e-9);

    // A sloped bar is sketched in elevation along its plan direction.
    RebarShapeEdit sloped = WithPath({{0, 0, 0}, {0, 2000, 0}, {0, 4000, 800}});
    // The call above left 1 in counts[1]. Without the reset it would be read as a skip and hide
    // the sloped last point.
    counts[0] = counts[1] = 0;
    ASSERT_EQ(sloped.SketchPath(counts, out, 1), 2);
    EXPECT_NEAR(out[2].x, 4000, 1e-9);
    EXPECT_NEAR(out[2].y, 800, 1e-9);
    // The counts on entry are the skips: leaving out the last point leaves a level path.
    counts[0] = 0;
    counts[1] = 1;
    EXPECT_EQ(sloped.SketchPath(counts, out, 1), 0);
}

TEST(BarLinesFromPoints, NearPointsMergeAndFlatCranksLeaveThePath)
{
    RebarShapeEdit record;
    // The second point is about 5.2 from the first in space and still merges, while the next line
    // keeps a point exactly 5 away along x. The limit is therefore not applied to the distance in
    // space.
    record.AddLineFromPoints({{0, 0, 0}, {3, 3, 3}, {1000, 0, 0}}, nullptr);
    record.AddLineFromPoints({{0, 0, 0}, {5, 0, 0}, {1000, 0, 0}}, nullptr);
    EXPECT_EQ(record.lines[0].path.size(), 2u);
    EXPECT_EQ(record.lines[0].drawn.size(), 2u);
    EXPECT_EQ(record.lines[1].path.size(), 3u);

    // A crank that steps 50 mm up and runs on parallel: the path drops it, the drawn
    // polyline keeps it because it is visibly offset.
    const std::vector<int> crank{1};
    record.AddLineFromPoints({{0, 0, 0}, {1000, 0, 0}, {1300, 0, 50}, {3000, 0, 50}}, &crank);
    EXPECT_EQ(record.lines[2].path.size(), 2u);
    EXPECT_EQ(record.lines[2].drawn.size(), 4u);
}

TEST(BarDrawnPolyline, StirrupLegsGrowBySixAndShapesAreAppendedAtBothEnds)
{
    RebarShapeEdit record = WithPath({{0, 0, 0}, {500, 0, 0}});
    std::vector<sys::Point3d> out;
    // Starting from -1 shows that the call writes both counts even when the bar has no end shapes.
    int counts[2] = {-1, -1};
    record.BuildDrawPolyline(0, 10, out, counts, true);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0].x, -6, 1e-9);
    EXPECT_NEAR(out[1].x, 506, 1e-9);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 0);

    // With 9 in place of 10 the growth is uneven: 4 at the start and 13 at the end.
    record.BuildDrawPolyline(0, 9, out, counts, true);
    EXPECT_NEAR(out[0].x, -4, 1e-9);
    EXPECT_NEAR(out[1].x, 513, 1e-9);

    const int crank[2] = {200, 300};
    record.endShape.SetBend(crank, 2);
    record.startShape.SetSingleSegment(30, -90);
    record.startAxis = record.endAxis = {0, 0, 1};
    // Five points result: one from the start shape, two from the path and two from the end shape.
    // out[1] and out[2] are the path's ends, so the start leg is out[0] to out[1] and the first
    // end segment out[2] to out[3].
    record.BuildDrawPolyline(0, 1, out, counts, true);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    ASSERT_EQ(out.size(), 5u);
    // Short start legs are drawn at least 80 long.
    EXPECT_NEAR((out[1] - out[0]).Length(), 80, 1e-6);
    EXPECT_NEAR((out[3] - out[2]).Length(), 200, 1e-6);
}

} // namespace
} // namespace korvath
