// An added-bar object completed from its drawn range: covers, lengths, start distance, kind.
#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {
namespace {

std::unique_ptr<ZrdAddRebar> Range(double length, double width) {
    auto o = std::make_unique<ZrdAddRebar>();
    o->barDir = {1, 0, 0};
    o->spreadDir = {0, 1, 0};
    o->firstStart = {0, 0, 0};
    o->lastStart = {0, width, 0};
    o->firstLength = o->lastLength = static_cast<std::uint32_t>(length);
    return o;
}

TEST(RaftBarRange, SideCoversLengthenTheBarsAndMoveTheReadingStart) {
    auto o = Range(1000, 1000);
    ASSERT_TRUE(o->SetUpRange(L"J1", L"C12@200", L"100,200", L"", 0));
    EXPECT_EQ(o->firstLength, 1300u);
    EXPECT_NEAR(o->firstStart.x, -100, 1e-9);
    EXPECT_EQ(o->RebarKind(), 11);
    EXPECT_TRUE(o->IsXDirection());
    auto one = Range(1000, 1000);
    ASSERT_TRUE(one->SetUpRange(L"J1", L"C12@200", L"30", L"", 1));
    EXPECT_EQ(one->firstLength, 1060u);
    EXPECT_EQ(one->RebarKind(), 12);
    auto negative = Range(1000, 1000);
    EXPECT_FALSE(negative->SetUpRange(L"J1", L"C12@200", L"-1200", L"", 0));
}

TEST(RaftBarRange, LengthsAreWholeFiveMillimetres) {
    for (const auto& [drawn, kept] : {std::pair{1237, 1235u}, std::pair{1238, 1240u}}) {
        auto o = Range(drawn, 1000);
        ASSERT_TRUE(o->SetUpRange(L"", L"C12@200", L"", L"", 2));
        EXPECT_EQ(o->firstLength, kept);
        EXPECT_EQ(o->lastLength, kept);
        EXPECT_EQ(o->RebarKind(), 13);
    }
}

TEST(RaftBarRange, AStartDistanceKeepsTheOuterBarsInsideAWideEnoughRange) {
    auto narrow = Range(1000, 150);
    ASSERT_TRUE(narrow->SetUpRange(L"", L"C12@200", L"", L"100", 0));
    EXPECT_NEAR(narrow->firstStart.y, 0, 1e-9);
    auto wide = Range(1000, 250);
    ASSERT_TRUE(wide->SetUpRange(L"", L"C12@200", L"", L"100", 0));
    EXPECT_NEAR(wide->lastStart.y - wide->firstStart.y, 50, 1e-9);
}

TEST(RaftBarRange, TwoDiametersMakeTwoGroups) {
    auto o = Range(1000, 1000);
    ASSERT_TRUE(o->SetUpRange(L"", L"C12/14@200", L"", L"", 0));
    if (!o->spec.HasSecondDiameter()) GTEST_SKIP() << "the notation has no second diameter";
    ASSERT_EQ(o->groups.size(), 2u);
    EXPECT_EQ(o->groups[0].acrossPos, 50);
    EXPECT_EQ(o->groups[1].acrossPos, 50);
    EXPECT_EQ(o->groups[0].owner, o.get());
}

// The first group's label sits at 50 - 100 x trunc(300 / w) percent across, w the signed
// width across the bars (positive to their left), held to the object: w 1000 or -1000 gives
// trunc(0.3) = 0 and 50; w 200 gives trunc(1.5) = 1, 50 - 100 = -50, held at 0; w -200 gives
// -1 and 150, held at 100; w 300 gives exactly 1 and -50, held at 0; no width, the edge 0.
TEST(RaftBarRange, TheFirstGroupOfTwoDiametersSitsBySignedWidth) {
    const struct {
        double width;
        int across;
    } cases[] = {{1000, 50}, {-1000, 50}, {301, 50}, {-301, 50}, {300, 0}, {200, 0}, {-200, 100}, {0, 0}};
    for (const auto& c : cases) {
        auto o = Range(1000, c.width);
        ASSERT_TRUE(o->SetUpRange(L"", L"C12/14@200", L"", L"", 0));
        ASSERT_EQ(o->groups.size(), 2u) << c.width;
        EXPECT_EQ(o->groups[0].acrossPos, c.across) << c.width;
        EXPECT_EQ(o->groups[1].acrossPos, 50) << c.width;
    }
}

} // namespace
} // namespace nostrel
