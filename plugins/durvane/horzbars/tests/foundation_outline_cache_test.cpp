// The foundation outlines a wall may stand on: the members of the current floor and of the one
// below by their class names, each outline at its elevation above the floor's bottom, highest
// first and otherwise in the order found.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/foundation_outline_cache.h"
#include "plugins/durvane/horzbars/tests/foundation_stubs.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {
namespace {

using testing::WallHost;
using testing::StubSolid;
using testing::kRaft;
using testing::kCage;
using testing::kBeam;

// A square of side 1000 whose first corner is (x, 0), so that an entry's outline.front().x tells
// which member it came from.
std::vector<sys::Point2d> Square(double x) {
    return {{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}};
}

TEST(FoundationOutlineCache, MembersOfBothFloorsHighestFirstInTheOrderFound) {
    WallHost host;
    host.database.AddFloor(90, 3000);
    // The floor below comes first in the building: make it so.
    auto& building = *host.database.buildings.front();
    building.floors = {90, WallHost::kFloor};
    host.database.Floor(WallHost::kFloor).bottomElevation = 0;
    // The two rafts with outlines and the cage on the current floor should be kept. Sorted by
    // elevation, -200 leads although it was put in third; the two at -500 then follow in floor
    // order, raft (x = 0) before cage (x = 3000). The cage at -900 on the floor below, the empty
    // outline and the beam give no entry.
    host.database.Put(std::make_unique<StubSolid<kRaft>>(-500, Square(0)), 90);
    host.database.Put(std::make_unique<StubSolid<kCage>>(-900, Square(5000)), 90);
    host.database.Put(std::make_unique<StubSolid<kRaft>>(-200, Square(2000)), WallHost::kFloor);
    host.database.Put(std::make_unique<StubSolid<kCage>>(-500, Square(3000)), WallHost::kFloor);
    host.database.Put(std::make_unique<StubSolid<kRaft>>(-100, std::vector<sys::Point2d>{}), WallHost::kFloor);
    host.database.Put(std::make_unique<StubSolid<kBeam>>(-50, Square(7000)), WallHost::kFloor);

    CollectFoundationOutlines(WallHost::kFloor);
    const std::vector<FoundationOutline>& cache = FoundationOutlineCache();
    ASSERT_EQ(cache.size(), 3u) << "no cage below, no empty outline, no beam";
    EXPECT_EQ(cache[0].elevation, -200);
    EXPECT_EQ(cache[1].elevation, -500);
    EXPECT_DOUBLE_EQ(cache[1].outline.front().x, 0.0) << "equal elevations keep the order found: below first";
    EXPECT_DOUBLE_EQ(cache[2].outline.front().x, 3000.0);

    // A fresh host with no members: the second collection must replace the three entries of the
    // first, not append to them.
    WallHost empty;
    CollectFoundationOutlines(WallHost::kFloor);
    EXPECT_TRUE(FoundationOutlineCache().empty());
}

// A member of another class with outlines of its own, as key 118 says.
class OwnOutlines final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{"ZrdCapBeam", &sys::HandledObject::ClassDesc, nullptr};
    std::uint8_t flag = 1;
    std::vector<std::int32_t> elevations;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject*) const override { return nullptr; }
    // Answers by key as the collector asks: 118 whether there are outlines, 11 how many, 4001 the
    // outline and 114 the elevation of one index. An index out of range is refused with false, and
    // so is any other key.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 118: *static_cast<std::uint8_t*>(out) = flag; return true;
        case 11: *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(elevations.size()); return true;
        case 4001: {
            // out is untyped, so this layout, index first and then the pointer, has to match what
            // the caller passes.
            struct Query {
                std::int32_t index;
                std::vector<sys::PolyVertex>* outline;
            };
            auto* q = static_cast<Query*>(out);
            if (q->index < 0 || static_cast<std::size_t>(q->index) >= elevations.size()) return false;
            // Outline i starts at x = 2000 * i, so the first corner shows which index an entry was
            // read for.
            for (const sys::Point2d& p : Square(2000.0 * q->index))
                q->outline->emplace_back(p);
            return true;
        }
        case 114: {
            // ints[0] carries the index in and ints[2] the elevation out; ints[1] is left alone.
            auto* ints = static_cast<std::int32_t*>(out);
            if (ints[0] < 0 || static_cast<std::size_t>(ints[0]) >= elevations.size()) return false;
            ints[2] = elevations[static_cast<std::size_t>(ints[0])];
            return true;
        }
        default: return false;
        }
    }
};

TEST(FoundationOutlineCache, MembersWithOutlinesOfTheirOwnAddEachAtItsElevation) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 1000;
    auto own = std::make_unique<OwnOutlines>();
    // Measured from the floor's bottom at 1000 these become -600 and -300; the second one is
    // higher and so comes first in the cache.
    own->elevations = {400, 700};
    host.database.Put(std::move(own), WallHost::kFloor);
    auto silent = std::make_unique<OwnOutlines>();
    silent->flag = 0;
    silent->elevations = {900};
    host.database.Put(std::move(silent), WallHost::kFloor);

    CollectFoundationOutlines(WallHost::kFloor);
    const std::vector<FoundationOutline>& cache = FoundationOutlineCache();
    ASSERT_EQ(cache.size(), 2u) << "one entry per outline, none from a member whose key 118 is 0";
    EXPECT_EQ(cache[0].elevation, 700 - 1000);
    EXPECT_DOUBLE_EQ(cache[0].outline.front().x, 2000.0);
    EXPECT_EQ(cache[1].elevation, 400 - 1000);
    EXPECT_DOUBLE_EQ(cache[1].outline.front().x, 0.0);
}

TEST(FoundationOutlineCache, ATowersLowestFloorSeesThePodiumsFoundationsInItsOwnPlan) {
    constexpr std::uint64_t kPodium = 90;
    WallHost host;
    // The podium is building 0 and the tower building 1. The default building's floor list is
    // emptied first so that kFloor belongs to the tower alone.
    host.database.buildings[0]->floors.clear();
    host.database.AddFloor(kPodium, 3000);
    auto tower = std::make_unique<testing::TestBuilding>();
    tower->id = 2;
    tower->toOthers = sys::Matrix44::Translation(10000, 0, 0); // the tower's plan into the podium's
    host.database.buildings.push_back(std::move(tower));
    host.database.AddFloor(WallHost::kFloor, 3000, 1).bottomElevation = 3000;
    host.database.currentFloor = WallHost::kFloor;
    host.database.currentBuilding = 1;
    // Top 2500 lies 500 below the tower's bottom at 3000. toOthers adds 10000 to x, so the outline
    // must come back through its inverse: corners at 10000 and 11000 turn into 0 and 1000.
    host.database.Put(std::make_unique<StubSolid<kRaft>>(2500, Square(10000)), kPodium);

    CollectFoundationOutlines(WallHost::kFloor);
    const std::vector<FoundationOutline>& cache = FoundationOutlineCache();
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache[0].elevation, 2500 - 3000);
    EXPECT_NEAR(cache[0].outline.front().x, 0.0, 1e-9) << "the podium's 10000 is the tower's 0";
    EXPECT_NEAR(cache[0].outline[1].x, 1000.0, 1e-9);
}

} // namespace
} // namespace durvane
