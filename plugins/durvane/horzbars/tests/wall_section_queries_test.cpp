// What a wall answers other members about its concrete: the crossings of a 3D line in its
// vertical plane, the section along a plan line, and the surface polygons.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// A 300 wall along x from 0 to 4000 on a 3000 storey.
CQiangGouJian& PutWall(WallHost& host, float bulge = 0.0f) {
    auto wall = std::make_unique<CQiangGouJian>();
    // The path is the centre line, so a thickness of 300 puts the faces at y -150 and y 150, the
    // values the tests expect.
    wall->thickness = 300;
    wall->rowCount = 2;
    // A bulge belongs to the edge that starts at its vertex, so it is given to the first one; 0
    // leaves the wall straight.
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0), bulge), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0)), 0, 0);
    // The segments are derived from the path and thickness, so both must be set before this call.
    wall->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
    return *static_cast<CQiangGouJian*>(host.database.GetObject(id));
}

void ExpectPoint(const sys::Point3d& p, double x, double y, double z, const char* what) {
    // The tolerance leaves room for rounding in computed crossings, and the label tells which
    // point failed.
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_NEAR(p.z, z, 1e-6) << what;
}

TEST(WallSectionQueries, TheSectionAcrossAWallRunsAlongItsBottomAndBackAlongItsTop) {
    WallHost host;
    CQiangGouJian& wall = PutWall(host);
    std::vector<sys::Point3d> section;
    WallSectionQuery query;
    // The line starts at y -500 and runs towards positive y, so "near" is the face at y -150 and
    // "far" the one at y 150.
    query.line = sys::Line3d(sys::Point3d(1000, -500, 0), sys::Point3d(0, 1, 0));
    query.polygon = &section;
    // The answer goes into the list that the query points to, which must outlive the call.
    ASSERT_TRUE(wall.GetProperty(kWallFirstSection, &query));
    ASSERT_EQ(section.size(), 4u);
    ExpectPoint(section[0], 1000, 150, 0, "bottom, far face");
    ExpectPoint(section[1], 1000, -150, 0, "bottom, near face");
    ExpectPoint(section[2], 1000, -150, 3000, "top, near face");
    ExpectPoint(section[3], 1000, 150, 3000, "top, far face");

    // A line beside the wall leaves the caller's list as it was.
    std::vector<sys::Point3d> kept{sys::Point3d(1, 2, 3)};
    query.line = sys::Line3d(sys::Point3d(5000, -500, 0), sys::Point3d(0, 1, 0));
    query.polygon = &kept;
    // A miss is not a failure: the property is still answered with true, so a caller has to look
    // at the list to learn whether anything was crossed. The wall ends at x 4000 and this line
    // passes at 5000.
    ASSERT_TRUE(wall.GetProperty(kWallFirstSection, &query));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].z, 3);
}

TEST(WallSectionQueries, ALineThroughTheWallCrossesItsFacesInItsOwnPlane) {
    WallHost host;
    CQiangGouJian& wall = PutWall(host);
    // Level at 1000, across the wall.
    std::vector<sys::Point3d> hits;
    WallLineQuery level;
    // The direction has length 2, yet the crossings are still at y -150 and 150, so it need not be
    // a unit vector.
    level.line = sys::Line3d(sys::Point3d(1000, -500, 1000), sys::Point3d(0, 2, 0));
    level.points = &hits;
    ASSERT_TRUE(wall.GetProperty(kWallSectionCrossings, &level));
    ASSERT_EQ(hits.size(), 2u);
    ExpectPoint(hits[0], 1000, -150, 1000, "the near face");
    ExpectPoint(hits[1], 1000, 150, 1000, "the far face");

    // Rising 1 in 1 along the wall from (−1000, 0, 0): it enters at the start face at 1000 and
    // leaves through the top at x 2000.
    std::vector<sys::Point3d> rising;
    WallLoopLineQuery along;
    along.loop = 0;
    // On this line z = x + 1000. It meets the start face, x 0, at 1000 and reaches the top, 3000,
    // at x 2000, well before the wall's end at 4000.
    along.line = sys::Line3d(sys::Point3d(-1000, 0, 0), sys::Point3d(1, 0, 1));
    along.points = &rising;
    ASSERT_TRUE(wall.GetProperty(kWallLoopSectionCrossings, &along));
    ASSERT_EQ(rising.size(), 2u);
    // Sorted by x so that the checks don't depend on the order in which this query returns its
    // crossings.
    std::sort(rising.begin(), rising.end(),
              [](const sys::Point3d& a, const sys::Point3d& b) { return a.x < b.x; });
    ExpectPoint(rising[0], 0, 0, 1000, "the start face");
    ExpectPoint(rising[1], 2000, 0, 3000, "the top");
}

TEST(WallSectionQueries, AskersHoldWorldElevations) {
    WallHost host;
    // The floor is raised before the wall is put on it. The wall then spans 3000 to 6000 in world
    // heights, though its own offsets are still 0.
    host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
    CQiangGouJian& wall = PutWall(host);
    std::vector<sys::Point3d> section;
    WallSectionQuery query;
    // The line's z is 0, below the raised wall, and the section is still found: only the line's
    // course in plan matters to this query.
    query.line = sys::Line3d(sys::Point3d(1000, -500, 0), sys::Point3d(0, 1, 0));
    query.polygon = &section;
    ASSERT_TRUE(wall.GetProperty(kWallFirstSection, &query));
    ASSERT_EQ(section.size(), 4u);
    EXPECT_EQ(section[0].z, 3000);
    EXPECT_EQ(section[2].z, 6000);

    std::vector<sys::Point3d> hits;
    WallLineQuery level;
    // World height 4000 is 1000 above the raised floor. The crossings must come back at 4000, so
    // the floor's elevation applies to both the line and the answer.
    level.line = sys::Line3d(sys::Point3d(1000, -500, 4000), sys::Point3d(0, 1, 0));
    level.points = &hits;
    ASSERT_TRUE(wall.GetProperty(kWallSectionCrossings, &level));
    ASSERT_EQ(hits.size(), 2u);
    ExpectPoint(hits[0], 1000, -150, 4000, "the near face");
    // Above the wall's top (3000 + 3000) the line crosses nothing.
    hits.clear();
    level.line.origin.z = 6500;
    ASSERT_TRUE(wall.GetProperty(kWallSectionCrossings, &level));
    EXPECT_TRUE(hits.empty());
}

TEST(WallSectionQueries, SurfacePolygonsLeaveOutCurvedOutlines) {
    WallHost host;
    std::vector<WallFaceGroup> groups;
    // This key takes the result list itself, not a query struct. The wall has one straight segment
    // and so gives one group.
    ASSERT_TRUE(PutWall(host).GetProperty(kWallFaceGroups, &groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].bottoms.size(), 1u);
    EXPECT_EQ(groups[0].tops.size(), 1u);
    EXPECT_EQ(groups[0].sides.size(), 4u) << "one side face per edge of the outline";
    for (const sys::Point3d& p : groups[0].tops[0])
        EXPECT_EQ(p.z, 3000);

    std::vector<WallFaceGroup> curved;
    // The bulge of 0.2 curves the wall's only edge. The property still answers true but adds no
    // group, so an empty list can mean a curved wall. This second wall joins the first in the same
    // host, and each answers for itself alone.
    ASSERT_TRUE(PutWall(host, 0.2f).GetProperty(kWallFaceGroups, &curved));
    EXPECT_TRUE(curved.empty());
}

} // namespace
} // namespace durvane
