// The wall's answers to other modules by property key, with the order and widths of the
// fields that cross modules.
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace durvane {
namespace {

using testing::WallHost;

// Holds one L-shaped wall on a floor: 4000 along x, then 3000 up y. The thickness of 200 puts the
// faces 100 to either side of the path, and most coordinates expected below follow from that.
class WallQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // The floor runs from 6000 to 6000 + 3300 = 9300. With the wall's offsets its bottom is
        // 5950 and its top 9400.
        TestFloor().bottomElevation = 6000;
        TestFloor().storeyHeight = 3300;
        wall.thickness = 200;
        wall.bottomOffset = -50;
        wall.topOffset = 100;
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 100, -50), WallPathVertex(sys::PolyVertex(4000, 0), 100, -50),
                     WallPathVertex(sys::PolyVertex(4000, 3000), 100, -50)};
        // Segments are built from the path, so this has to follow the path and the thickness.
        wall.RebuildSegments(false, false);
        // The handle ties the wall to the floor set up above. Elevations and grades are looked up
        // through it.
        wall.SetBlockHandle(WallHost::kFloor);
    }
    testing::TestFloor& TestFloor() { return host.database.Floor(WallHost::kFloor); }
    WallHost host;
    CQiangGouJian wall;
};

TEST_F(WallQueries, ElevationsComeTopFirstForKeyOneAndBottomFirstForTheOthers) {
    std::int32_t levels[2] = {};
    ASSERT_TRUE(wall.GetProperty(kWallTopBottom, levels));
    EXPECT_EQ(levels[0], 6000 + 3300 + 100);
    EXPECT_EQ(levels[1], 6000 - 50);

    // The same two levels as before in reverse order, bottom then top. A caller that reads one key
    // with the other's order swaps them.
    WallElevationQuery at;
    at.segment = 0;
    at.point = {2000, 0};
    ASSERT_TRUE(wall.GetProperty(kWallElevationAt, &at));
    EXPECT_EQ(at.levels[0], 5950);
    EXPECT_EQ(at.levels[1], 9400);

    WallPlanPointQuery over;
    over.x = 2000;
    over.y = 0;
    ASSERT_TRUE(wall.GetProperty(kWallBottomTopAt, &over));
    EXPECT_EQ(over.bottom, 5950);
    EXPECT_EQ(over.top, 9400);
    // y 5000 lies past the path's end at y 3000. The query still succeeds, so a caller must read
    // the zeros as no wall there.
    WallPlanPointQuery outside;
    outside.x = 2000;
    outside.y = 5000;
    EXPECT_TRUE(wall.GetProperty(kWallBottomTopAt, &outside)) << "answered even outside";
    EXPECT_EQ(outside.bottom, 0);
    EXPECT_EQ(outside.top, 0);
}

TEST_F(WallQueries, LoopsSegmentsAndBoxes) {
    WallLoopList loops;
    ASSERT_TRUE(wall.GetProperty(kWallLoops, &loops));
    EXPECT_EQ(loops.size(), 2u);
    std::int32_t count = 0;
    ASSERT_TRUE(wall.GetProperty(kWallSegmentCount, &count));
    EXPECT_EQ(count, 2);
    std::int32_t loopCount = 1;
    ASSERT_TRUE(wall.GetProperty(kWallLoopCount, &loopCount));
    EXPECT_EQ(loopCount, 1);

    // Asks for the count first because the points query carries a bare pointer and no size; the
    // caller has to supply a buffer that is large enough.
    WallLoopQuery vertices;
    vertices.segment = 1;
    ASSERT_TRUE(wall.GetProperty(kWallLoopVertexCount, &vertices));
    ASSERT_EQ(vertices.count, 4);
    std::vector<sys::Point2d> points(4);
    WallLoopPointsQuery read;
    read.segment = 1;
    read.points = points.data();
    ASSERT_TRUE(wall.GetProperty(kWallLoopVertices, &read));
    // Segment 1 runs up x = 4000, so its far corner on the outer side is 4000 + 100 = 4100 at y
    // 3000.
    EXPECT_EQ(points[2], sys::Point2d(4100, 3000));

    sys::Point2d ends[2];
    WallSegmentPointsQuery segment;
    // Here the index names the path vertex where the segment starts, so the second point is path
    // vertex 2.
    segment.vertex = 1;
    segment.points = ends;
    ASSERT_TRUE(wall.GetProperty(kWallSegmentPoints, &segment));
    EXPECT_EQ(ends[1], sys::Point2d(4000, 3000));

    sys::Bound2d box;
    WallSegmentBoxQuery segmentBox;
    // Two segments have indices 0 and 1, which makes 2 the first index to be refused.
    segmentBox.segment = 2;
    segmentBox.box = &box;
    EXPECT_FALSE(wall.GetProperty(kWallSegmentBox, &segmentBox)) << "one beyond the last segment";
    segmentBox.segment = 0;
    ASSERT_TRUE(wall.GetProperty(kWallSegmentBox, &segmentBox));
    // The outer corner of the bend belongs to segment 0, hence x 4000 + 100.
    EXPECT_EQ(box.max, sys::Point2d(4100, 100));

    sys::Bound2d plan;
    ASSERT_TRUE(wall.GetProperty(kWallPlanBox, &plan));
    // The free ends are not lengthened: x starts at 0 and y stops at 3000. Half the thickness is
    // added sideways.
    EXPECT_EQ(plan.min, sys::Point2d(0, -100));
    EXPECT_EQ(plan.max, sys::Point2d(4100, 3000));

    sys::Bound3d solid;
    ASSERT_TRUE(wall.GetProperty(kWallBox, &solid));
    // Heights here leave out the floor's 6000, unlike the elevation keys: -50 up to 3300 + 100 =
    // 3400.
    EXPECT_EQ(solid.min.z, -50) << "relative to the floor's bottom";
    EXPECT_EQ(solid.max.z, 3400);

    // A wall without a path has no loops or box to give, and it refuses instead of handing back an
    // empty result.
    CQiangGouJian empty;
    WallLoopList none;
    EXPECT_FALSE(empty.GetProperty(kWallLoops, &none));
    EXPECT_FALSE(empty.GetProperty(kWallMergedLoops, &none));
    EXPECT_FALSE(empty.GetProperty(kWallBox, &solid)) << "a top without vertices";
}

TEST_F(WallQueries, BandsCornersCentreLinesAndOpenings) {
    std::vector<sys::PolyVertex> band;
    WallSegmentListQuery query;
    query.segment = 0;
    query.vertices = &band;
    ASSERT_TRUE(wall.GetProperty(kWallSegmentBand, &query));
    ASSERT_EQ(band.size(), 4u);
    // The band is a plain rectangle from x -100 to 4100, so neighbouring bands overlap at a bend,
    // unlike the loops.
    EXPECT_EQ(band[0].point, sys::Point2d(-100, 100)) << "half the thickness past both ends";
    EXPECT_EQ(band[2].point, sys::Point2d(4100, -100));

    std::vector<sys::PolyVertex> corners;
    query.vertices = &corners;
    ASSERT_TRUE(wall.GetProperty(kWallSegmentCorners, &query));
    EXPECT_EQ(corners.size(), 4u);

    std::vector<sys::PolyVertex> lines;
    ASSERT_TRUE(wall.GetProperty(kWallCentreLines, &lines));
    // Two points for each of the two segments; the shared bend appears twice.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].point, sys::Point2d(0, 0));

    // Starts with one vertex already in the list to show whether the answer appends or replaces.
    std::vector<sys::PolyVertex> openings{sys::PolyVertex(1, 1)};
    ASSERT_TRUE(wall.GetProperty(kWallOpeningBoxes, &openings));
    EXPECT_EQ(openings.size(), 1u) << "a wall without openings adds nothing";
    WallOpening window;
    window.from = 1000;
    window.to = 2000;
    window.bottom = 900;
    window.height = 1500;
    wall.segments[0].openings.push_back(window);
    ASSERT_TRUE(wall.GetProperty(kWallOpeningBoxes, &openings));
    // One opening adds five vertices to the one present: four box corners, then one whose x and y
    // carry the bottom 900 and the height 1500.
    ASSERT_EQ(openings.size(), 6u) << "appended, not emptied";
    EXPECT_EQ(openings[1].point, sys::Point2d(1000, 200)) << "twice the thickness wide";
    EXPECT_EQ(openings[5].point, sys::Point2d(900, 1500));
}

TEST_F(WallQueries, GradesFallBackToTheProject) {
    TestFloor().seismicGrade = 1;
    // The wall reads its concrete grade from entry 3 of the floor's list.
    TestFloor().concreteGrades[3] = 40;
    std::int32_t grade = 0;
    ASSERT_TRUE(wall.GetProperty(kWallSeismicGrade, &grade));
    EXPECT_EQ(grade, 1);
    ASSERT_TRUE(wall.GetProperty(kWallConcreteGrade, &grade));
    EXPECT_EQ(grade, 40);
    // A grade set on the wall itself goes before the floor's 40; 0 means the wall has none of its
    // own.
    wall.concreteGrade = 45;
    ASSERT_TRUE(wall.GetProperty(kWallConcreteGrade, &grade));
    EXPECT_EQ(grade, 45);
    wall.concreteGrade = 0;
    // No floor has handle 77, so both grades now come from the project.
    wall.SetBlockHandle(77);
    ASSERT_TRUE(wall.GetProperty(kWallSeismicGrade, &grade));
    EXPECT_EQ(grade, 3) << "the project's when the floor is gone";
    ASSERT_TRUE(wall.GetProperty(kWallConcreteGrade, &grade));
    EXPECT_EQ(grade, 35);
}

TEST_F(WallQueries, OtherKeysAreNotAnswered) {
    std::int64_t out = 0;
    for (int key : {0, 12, 13, 15, 20, 23, 26, 1000, 1003}) EXPECT_FALSE(wall.GetProperty(key, &out)) << key;
    WallLoopQuery invalid;
    // A key that is answered still fails for a segment index beyond the wall's two.
    invalid.segment = 9;
    EXPECT_FALSE(wall.GetProperty(kWallLoopVertexCount, &invalid));
}

} // namespace
} // namespace durvane
