// Exploding a slab bar group: the cut lies halfway between bar n and bar n + 1, the second
// half is a new group on the floor; a typed count out of range falls back to half the bars.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/tests/slab_host.h"

namespace gravik {
namespace {

using testing::SlabHost;

struct Exploded {
    double cut = 0, groupLast = 0, copyFirst = 0;
    std::size_t floorEntities = 0;
    int bars = 0, startDistance = 0;
};

Exploded Explode(const wchar_t* text, double width = 800) {
    SlabHost host;
    auto made = std::make_unique<ZDJSteel>(11, L"C10@200", sys::Point2d{0, 0}, sys::Point2d{3000, 0},
                                           sys::Point2d{0, width}, sys::Point2d{3000, width}, 0.5f);
    const std::uint64_t id = host.database.Put(std::move(made), SlabHost::kFloor);
    auto& group = *static_cast<ZSteel*>(host.database.GetObject(id));
    Exploded e;
    e.bars = group.barCount;
    e.startDistance = group.startDistance;
    const std::size_t before = host.Floor().entities.size();
    group.ExplodeRebar(&host.database, {}, text);
    e.floorEntities = host.Floor().entities.size() - before;
    e.groupLast = group.lastStart.y;
    if (e.floorEntities == 1) {
        auto* copy = static_cast<ZSteel*>(host.database.GetObject(host.Floor().entities.back()));
        e.copyFirst = copy->firstStart.y;
    }
    return e;
}

TEST(BarGroupExplode, TheCutLiesHalfwayBetweenTwoBars) {
    const Exploded half = Explode(nullptr);
    ASSERT_GE(half.bars, 2);
    const int n = static_cast<int>(half.bars / 2.0 + 0.501);
    const double cut = half.startDistance + 200 * (n - 0.5);
    EXPECT_EQ(half.floorEntities, 1u) << "the second half is on the floor";
    EXPECT_NEAR(half.groupLast, cut, 1e-6);
    EXPECT_NEAR(half.copyFirst, cut, 1e-6);

    const Exploded one = Explode(L"1");
    EXPECT_NEAR(one.groupLast, one.startDistance + 100.0, 1e-6);
    // A count of all the bars or more falls back to half.
    const Exploded all = Explode(std::to_wstring(half.bars).c_str());
    EXPECT_NEAR(all.groupLast, cut, 1e-6);
}

TEST(BarGroupExplode, AGroupOfOneBarStays) {
    const Exploded single = Explode(nullptr, 60);
    ASSERT_LT(single.bars, 2);
    EXPECT_EQ(single.floorEntities, 0u);
    EXPECT_NEAR(single.groupLast, 60.0, 1e-6);
}

} // namespace
} // namespace gravik
