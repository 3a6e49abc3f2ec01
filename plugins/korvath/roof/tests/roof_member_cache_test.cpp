#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"

namespace korvath {
namespace {

TEST(RoofBeamStrip, SpansRunOnOrMeetAtCorners) {
    RoofBeamStrip strip;
    AppendSpanToBeamStrip(strip, {{0, 0}, {3000, 0}}, 300);
    AppendSpanToBeamStrip(strip, {{3000, 2}, {6000, 2}}, 300);
    ASSERT_EQ(strip.segments.size(), 1u) << "2 across: runs on";
    EXPECT_DOUBLE_EQ(strip.segments[0].end.x, 6000);
    AppendSpanToBeamStrip(strip, {{6000, 0}, {6000, 4000}}, 300);
    ASSERT_EQ(strip.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(strip.segments[1].start.y, 0) << "corner at the foot of the old end";
    AppendSpanToBeamStrip(strip, {{6000, 4000}, {6000, 6000}}, 200);
    EXPECT_EQ(strip.segments.size(), 3u) << "another width";
    EXPECT_DOUBLE_EQ(strip.segments[1].halfWidth, 150);
}

TEST(RoofFaceCache, BuiltOncePerStampAndAlwaysForStampZero) {
    testing::HostFixture host;
    ZrdRoof roof;
    roof.SetBlockHandle(10);
    ZrdRoof::ZrdRoofJig jig(roof);
    for (const sys::Point2d& p : {sys::Point2d(0, 0), {6000, 0}, {6000, 6000}, {0, 6000}})
        jig.AddPoint(p, 0);
    ASSERT_TRUE(jig.Finish());
    host.database.AddObject(&roof);
    host.floor.entities.push_back(roof.Handle());
    ClearRoofFaceCache();
    BuildRoofFaceCache(&host.database, 7);
    ASSERT_EQ(ModuleRoofFaceCache().faces.size(), 1u);
    EXPECT_EQ(ModuleRoofFaceCache().faces[0].corners.front().z, 3000) << "in the floor frame";
    host.floor.entities.clear();
    BuildRoofFaceCache(&host.database, 7);
    EXPECT_EQ(ModuleRoofFaceCache().faces.size(), 1u) << "the same stamp: kept";
    BuildRoofFaceCache(&host.database, 8);
    EXPECT_TRUE(ModuleRoofFaceCache().faces.empty()) << "a new batch builds again";
    host.floor.entities.push_back(roof.Handle());
    BuildRoofFaceCache(&host.database, 0);
    EXPECT_EQ(ModuleRoofFaceCache().faces.size(), 1u);
    host.floor.entities.clear();
    BuildRoofFaceCache(&host.database, 0);
    EXPECT_TRUE(ModuleRoofFaceCache().faces.empty()) << "stamp 0 never counts as built";
    ClearRoofFaceCache();
    EXPECT_EQ(ModuleRoofFaceCache().stamp, 0);
}

} // namespace
} // namespace korvath
