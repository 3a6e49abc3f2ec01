// A stair moved, turned or mirrored, its bars erased, and its elevations on the current floor.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {
namespace {

// A transaction over a few bars of the test's own.
class BarTransaction final : public sys::Transaction {
public:
    // Raw pointers to bars that live in the test body. A handle missing from the map is answered
    // with null, which is how a test stands in for a bar that is already gone.
    std::map<std::uint64_t, CATLT_GangJin*> bars;
    int commits = 0;
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override {
        const auto it = bars.find(handle);
        return it == bars.end() ? nullptr : it->second;
    }
    std::uint64_t AddObject(sys::HandledObject*) override { return 0; }
    void Commit() override { ++commits; }
};

TEST(StairPlacement, AMirrorInvertsTheFlagAndARotationKeepsIt) {
    CMirvale_SP stair;
    stair.basePoint = {1000, 0};
    stair.rebarIds = {{1, 2}, {3}};
    // A quarter turn about the origin takes (1000, 0) to (0, 1000). The cosine of pi / 2 is not
    // exactly 0 in a double, hence the tolerances.
    stair.TransformBy(sys::Matrix44::Rotation(0, 0, 1, std::numbers::pi / 2));
    EXPECT_TRUE(stair.directionFlag);
    EXPECT_NEAR(stair.angle, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(stair.basePoint.x, 0, 1e-9);
    EXPECT_NEAR(stair.basePoint.y, 1000, 1e-9);
    EXPECT_TRUE(stair.rebarIds.empty()) << "a moved stair has no bars until computed again";
    // Mirroring x sends the direction (-1, 0), a quarter turn past pi / 2, to (1, 0), a quarter
    // turn past -pi / 2. The angle therefore changes sign, and the flag records the handedness
    // that an angle alone cannot hold.
    stair.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_FALSE(stair.directionFlag);
    EXPECT_NEAR(stair.angle, -std::numbers::pi / 2, 1e-12) << "the across axis keeps its direction";
    stair.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_TRUE(stair.directionFlag);
}

TEST(StairPlacement, ClearingErasesTheBarsStillThere) {
    CATLT_GangJin first, second;
    BarTransaction t;
    // Handle 2 is left out although the stair lists it, so clearing has to pass over a null and
    // still reach 3 in the second group.
    t.bars = {{1, &first}, {3, &second}};
    CMirvale_SP stair;
    stair.rebarIds = {{1, 2}, {3}};
    stair.ClearRebarThrough(&t);
    EXPECT_TRUE(first.IsErased());
    EXPECT_TRUE(second.IsErased());
    EXPECT_TRUE(stair.rebarIds.empty());
}

TEST(StairPlacement, ElevationsFollowTheCurrentFloor) {
    pellimor::testing::OpenProject project(L"");
    pellimor::testing::ProjectFloor floor;
    floor.bottomElevation = 3000;
    floor.storeyHeight = 3000;
    // The floor goes in by pointer, so the later change of its storey height reaches the stair
    // without storing it again.
    project.document.database.Store(50, &floor);
    project.document.database.currentFloor = 50;
    CMirvale_SP stair;
    stair.assemblies.resize(2);
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    EXPECT_EQ(stair.AbsoluteBottom(), 3000);
    EXPECT_EQ(stair.AbsoluteTop(), 6000);
    // Lowering the bottom by 200 stretches the stair to 6000 - 2800 = 3200, which two flights
    // share as 1600 each.
    stair.bottomOffset = -200;
    EXPECT_EQ(stair.AbsoluteBottom(), 2800);
    EXPECT_EQ(stair.DistributeFloorHeight(), 7);
    EXPECT_EQ(stair.assemblies[0].flight->height, 1600);
    floor.storeyHeight = 0;
    stair.bottomOffset = 0;
    EXPECT_EQ(stair.DistributeFloorHeight(), 0) << "a storey of 0 leaves the stair as it was";
    EXPECT_EQ(stair.assemblies[0].flight->height, 1600);
}

} // namespace
} // namespace mirvale
