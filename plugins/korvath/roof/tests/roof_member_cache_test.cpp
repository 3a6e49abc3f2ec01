/*
 * Checks how beam spans join into strips, how neighbouring slabs are linked, and when the roof
 * face cache is rebuilt. The slab test takes linking pair by pair as the reference for the grid.
 * The cache is shared by the whole module, so its test clears it before and after use, and changes
 * the floor's entity list between builds to show whether the floor was read again.
 */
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
    // This span runs straight on from the last one, but 200 against 300 wide, so it opens a
    // segment of its own; the earlier one keeps its half width of 300 / 2 = 150.
    AppendSpanToBeamStrip(strip, {{6000, 4000}, {6000, 6000}}, 200);
    EXPECT_EQ(strip.segments.size(), 3u) << "another width";
    EXPECT_DOUBLE_EQ(strip.segments[1].halfWidth, 150);
}

// The floor's slabs linked through the grid of their boxes record the adjacency that linking
// every pair in list order records: slabs side by side, one 1.5 mm off its neighbour (its
// edge still shared), one 3 mm off (not shared), one higher, one far away, and one listed
// before the slab it lies beside.
TEST(RoofMemberCache, SlabsLinkedThroughTheGridAsEveryPairLinksThem) {
    const auto slab = [](double x, double y, double z = 3000) {
        RoofSlabRecord record;
        record.outline = {{x, y, z}, {x + 3000, y, z}, {x + 3000, y + 3000, z}, {x, y + 3000, z}};
        return record;
    };
    const std::vector<RoofSlabRecord> floor = {
        slab(0, 0),      slab(3000, 0),    slab(6001.5, 0), slab(0, 3000),      slab(3000, 3003),
        slab(6000, 3000, 3600), slab(50000, 0), slab(9001.5, 0), slab(-3000, 0)};
    std::vector<RoofSlabRecord> walked = floor;
    // Pairs run with the later slab outermost and the earlier one always first. The links are
    // compared as sequences below, so the grid must record them in this same order.
    for (int b = 1; b < static_cast<int>(walked.size()); ++b)
        for (int a = 0; a < b; ++a) LinkAdjacentSlabs(walked, a, b);
    std::vector<RoofSlabRecord> indexed = floor;
    LinkAllAdjacentSlabs(indexed);

    const auto links = [](const RoofSlabRecord& r) {
        std::vector<std::vector<int>> out;
        for (const SlabAdjacency& a : r.adjacency) out.push_back({a.neighbour, a.neighbourEdge, a.ownEdge});
        return out;
    };
    // These checks on the reference keep the final comparison from passing on empty lists. Slab 2
    // starts at 6001.5 against the 6000 where slab 1 ends, and slab 7 starts exactly at its far
    // edge, 9001.5.
    ASSERT_EQ(links(walked[2]).size(), 2u) << "1.5 mm off the second slab and the one beyond";
    // Slab 4 starts at y = 3003, 3 beyond slab 1. It touches slab 3 along x = 3000 but is shifted
    // 3 along that line, and this is not a shared edge either.
    ASSERT_TRUE(links(walked[4]).empty()) << "3 mm off every neighbour";
    ASSERT_TRUE(links(walked[6]).empty());
    ASSERT_EQ(links(walked[8]).size(), 1u) << "listed last, beside the first";
    for (std::size_t i = 0; i < floor.size(); ++i) EXPECT_EQ(links(indexed[i]), links(walked[i])) << "slab " << i;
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
    // A stamp left by an earlier user of the cache could equal 7 and make the first build do
    // nothing.
    ClearRoofFaceCache();
    BuildRoofFaceCache(&host.database, 7);
    ASSERT_EQ(ModuleRoofFaceCache().faces.size(), 1u);
    EXPECT_EQ(ModuleRoofFaceCache().faces[0].corners.front().z, 3000) << "in the floor frame";
    // The floor is now empty, so a face found after the next build can only be the one kept from
    // before.
    host.floor.entities.clear();
    BuildRoofFaceCache(&host.database, 7);
    EXPECT_EQ(ModuleRoofFaceCache().faces.size(), 1u) << "the same stamp: kept";
    BuildRoofFaceCache(&host.database, 8);
    EXPECT_TRUE(ModuleRoofFaceCache().faces.empty()) << "a new batch builds again";
    host.floor.entities.push_back(roof.Handle());
    BuildRoofFaceCache(&host.database, 0);
    EXPECT_EQ(ModuleRoofFaceCache().faces.size(), 1u);
    // Emptying the floor between two builds with stamp 0 shows that the second one reads it again.
    host.floor.entities.clear();
    BuildRoofFaceCache(&host.database, 0);
    EXPECT_TRUE(ModuleRoofFaceCache().faces.empty()) << "stamp 0 never counts as built";
    // Clearing puts the stamp back to 0, which never counts as built, so the next build starts
    // afresh whatever its stamp.
    ClearRoofFaceCache();
    EXPECT_EQ(ModuleRoofFaceCache().stamp, 0);
}

} // namespace
} // namespace korvath
