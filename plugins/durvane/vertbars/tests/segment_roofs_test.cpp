// Which roofs a segment's bars rise to: the own floor's over the segment, else the floor above's.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/segment_roofs.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

// Checks which roofs RoofsOverSegment returns for a wall of one segment and which floor they came
// from. Each row of the case table gets a fresh host with a second floor, places its roofs, and
// compares the returned handles with those the database gave out.
constexpr std::uint64_t kFloorAboveSegment = 200;

std::unique_ptr<CQiangGouJian> SegmentRoofsWall() {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
    wall->RebuildSegments(false, false);
    return wall;
}

std::uint64_t PutSegmentRoof(WallHost& host, std::uint64_t floor, double x0, double x1) {
    // Each roof spans y -500..500, wider than the wall, so its x range alone decides whether it
    // meets the segment.
    return host.database.Put(std::make_unique<SupportStub>("ZrdRoof", x0, -500, x1, 500), floor);
}

TEST(SegmentRoofs, TheOwnFloorsRoofsOverTheSegmentElseTheFloorAbovesWhenThereIsOne) {
    // The segment's box is x 0..3000, y -100..100; a roof at x 5000..6000 does not meet it.
    struct Case {
        const char* what;
        bool ownOver, ownApart, above;
        std::uint64_t floorAbove;
        bool fromFloorAbove;
        int roofs; // which of own (1) and above (2) the list holds, as a sum of the two
    };
    // The last row does put a roof on floor 200 but passes 0 as the floor above, so the argument
    // decides whether that floor is asked, not what stands on it.
    const Case cases[] = {
        {"own roof over the segment: the floor above is not asked", true, false, true, kFloorAboveSegment, false, 1},
        {"own roof apart from the segment: the floor above's", false, true, true, kFloorAboveSegment, true, 2},
        {"no own roof: the floor above's", false, false, true, kFloorAboveSegment, true, 2},
        {"no own roof, a floor above without roofs", false, false, false, kFloorAboveSegment, true, 0},
        {"no own roof and no floor above", false, false, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        WallHost host;
        host.database.AddFloor(kFloorAboveSegment, 3000);
        const std::uint64_t id = host.database.Put(SegmentRoofsWall(), WallHost::kFloor);
        const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
        const std::uint64_t own = c.ownOver ? PutSegmentRoof(host, WallHost::kFloor, -500, 1000) : 0;
        // The handle is not kept: this roof is expected in no list, and its appearance would fail
        // the comparison below.
        if (c.ownApart) PutSegmentRoof(host, WallHost::kFloor, 5000, 6000);
        const std::uint64_t above = c.above ? PutSegmentRoof(host, kFloorAboveSegment, 1000, 2000) : 0;

        const SegmentRoofs over = RoofsOverSegment(wall, 0, c.floorAbove);
        // The flag tells which floor was asked, not that a roof was found: in the fourth case it
        // is true with an empty list.
        EXPECT_EQ(over.fromFloorAbove, c.fromFloorAbove) << c.what;
        std::vector<std::uint64_t> expected;
        if ((c.roofs & 1) != 0) expected.push_back(own);
        if ((c.roofs & 2) != 0) expected.push_back(above);
        std::vector<std::uint64_t> got;
        for (const sys::HandledObject* roof : over.roofs) got.push_back(roof->Handle());
        EXPECT_EQ(got, expected) << c.what;
        // Outlines and roofs are parallel lists, one outline for each roof.
        EXPECT_EQ(over.outlines.size(), over.roofs.size()) << c.what;
    }
}

} // namespace
} // namespace durvane
