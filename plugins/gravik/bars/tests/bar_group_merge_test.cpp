// Merging two slab bar groups: neighbours within a spacing become one group and the other is
// erased; groups farther apart, of another bar or another count of selected groups are refused.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/tests/slab_host.h"

namespace gravik {
namespace {

using testing::SlabHost;

// Bars along x from 0 to 3000, the first at y0 and the last at y1 (explicit layout).
std::uint64_t AddGroup(SlabHost& host, const wchar_t* notation, double y0, double y1) {
    auto group = std::make_unique<ZDJSteel>(11, notation, sys::Point2d{0, y0}, sys::Point2d{3000, y0},
                                            sys::Point2d{0, y1}, sys::Point2d{3000, y1}, 0.5f);
    return host.database.Put(std::move(group), SlabHost::kFloor);
}

ZSteel& Group(SlabHost& host, std::uint64_t id) {
    return *static_cast<ZSteel*>(host.database.GetObject(id));
}

TEST(BarGroupMerge, AdjacentGroupsBecomeOne) {
    SlabHost host;
    const auto a = AddGroup(host, L"C10@200", 0, 2000);
    const auto b = AddGroup(host, L"C10@200", 2150, 4000);
    Group(host, a).MergeRebar(&host.database, &b, 1, {}, nullptr);
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_EQ(host.database.GetObject(b), nullptr) << "the other group is erased";
    EXPECT_EQ(Group(host, a).lastStart, sys::Point2d(0, 4000));
    EXPECT_EQ(Group(host, a).lastEnd, sys::Point2d(3000, 4000));
    // Taken in from the other side as well.
    const auto c = AddGroup(host, L"C10@200", -1800, -100);
    Group(host, a).MergeRebar(&host.database, &c, 1, {}, nullptr);
    EXPECT_EQ(Group(host, a).firstStart, sys::Point2d(0, -1800));
}

TEST(BarGroupMerge, GroupsASpacingApartOrOfAnotherBarAreRefused) {
    struct Case {
        const wchar_t* notation;
        double y0;
    } cases[] = {{L"C10@200", 2200}, {L"C10@200", 2300}, {L"C12@200", 2100}};
    for (const auto& c : cases) {
        SlabHost host;
        const auto a = AddGroup(host, L"C10@200", 0, 2000);
        const auto b = AddGroup(host, c.notation, c.y0, 4000);
        Group(host, a).MergeRebar(&host.database, &b, 1, {}, nullptr);
        ASSERT_FALSE(host.app.prompts.empty()) << c.y0;
        EXPECT_EQ(host.app.prompts.back(), L"!要规格、方向相同的相邻钢筋");
        EXPECT_NE(host.database.GetObject(b), nullptr);
        EXPECT_EQ(Group(host, a).lastStart, sys::Point2d(0, 2000));
    }
    SlabHost host;
    const auto a = AddGroup(host, L"C10@200", 0, 2000);
    const std::uint64_t two[] = {AddGroup(host, L"C10@200", 2100, 4000), AddGroup(host, L"C10@200", 4100, 6000)};
    Group(host, a).MergeRebar(&host.database, two, 2, {}, nullptr);
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.back(), L"!要栏选相邻的2组钢筋，当前所选不是2组");
}

} // namespace
} // namespace gravik
