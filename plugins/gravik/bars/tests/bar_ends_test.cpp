// Fitting the ends of a new slab rebar group to its supports: a wall or beam at an end moves
// the end back over it, very different supports are balanced unless the wider one is a beam,
// and an end without support loses 25 mm.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/slab_bar_supports.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"

namespace gravik {
namespace {

using testing::AddMember;
using testing::BarsAlongX;

// Bars from x = 0 to 3000 across y 0..2000; the supports span y −3000..5000.
constexpr double kLow = -3000, kHigh = 5000;

TEST(BarEnds, ATopBarGroup40ShortOfA300WallMovesBack250AndTakesTheSupportHook) {
    testing::SlabHost host;
    AddMember(host, testing::kWallDesc, -340, kLow, -40, kHigh);
    ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    group.FitEndsToSupports(true, 0);
    EXPECT_NEAR(group.firstStart.x, -250, 1e-9);
    EXPECT_NEAR(group.barStart.x, -250, 1e-9);
    EXPECT_NEAR(group.lastStart.x, -250, 1e-9);
    EXPECT_EQ(group.leftEnd, L"15*d");
    // Nothing at the end: 25 mm shorter and the mid-slab hook.
    EXPECT_NEAR(group.firstEnd.x, 2975, 1e-9);
    EXPECT_EQ(group.rightEnd, L"H-30");
}

TEST(BarEnds, TheBottomBarGroupMovesBackByTheAnchorage) {
    testing::SlabHost host;
    AddMember(host, testing::kWallDesc, -340, kLow, -40, kHigh);
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.leftEnd = group.rightEnd = L"0";
    group.FitEndsToSupports(false, 0);
    // Max(w/2, 5*d) with w = 300 and d = 10.
    EXPECT_NEAR(group.firstStart.x, -150, 1e-9);
    EXPECT_EQ(group.leftEnd, L"0");
}

TEST(BarEnds, WithoutSupportsBothEndsLose25) {
    testing::SlabHost host;
    ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    group.FitEndsToSupports(true, 0);
    EXPECT_NEAR(group.firstStart.x, 25, 1e-9);
    EXPECT_NEAR(group.firstEnd.x, 2975, 1e-9);
    EXPECT_EQ(group.leftEnd, L"H-30");
    EXPECT_EQ(group.rightEnd, L"H-30");
}

TEST(BarEnds, VeryDifferentSupportsAreBalancedUnlessTheWiderIsABeam) {
    const struct {
        const sys::ClassDescriptor* start;
        double startShift, endShift;
    } cases[] = {
        {&testing::kWallDesc, 150, 150},   // both widths 200, less the end deduction of 50
        {&testing::kBeamDesc, 550, 150},   // the beam keeps 600
        {&testing::kColumnDesc, 300, 150}, // a column start becomes 2·200 − 50
    };
    for (const auto& c : cases) {
        testing::SlabHost host;
        AddMember(host, *c.start, -640, kLow, -40, kHigh);
        AddMember(host, testing::kWallDesc, 3040, kLow, 3240, kHigh);
        ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
        group.FitEndsToSupports(true, 0);
        EXPECT_NEAR(group.firstStart.x, -c.startShift, 1e-9) << c.start->name;
        EXPECT_NEAR(group.firstEnd.x, 3000 + c.endShift, 1e-9) << c.start->name;
        EXPECT_EQ(group.leftEnd, L"15*d");
        EXPECT_EQ(group.rightEnd, L"15*d");
    }
}

TEST(BarEnds, ABeamOnAnotherLayerIsNoSupportButAWallIs) {
    testing::SlabHost host;
    auto beam = std::make_unique<testing::StubMember>(&testing::kBeamDesc, -340, kLow, -40, kHigh);
    beam->SetLayer(2);
    host.database.Put(std::move(beam), testing::SlabHost::kFloor);
    int type = 0, value = 0;
    EXPECT_EQ(SupportWidth({50, 1000}, {-100, 1000}, 25, type, value, false), -25);
    EXPECT_EQ(type, -1);
    auto wall = std::make_unique<testing::StubMember>(&testing::kWallDesc, -340, kLow, -40, kHigh);
    wall->SetLayer(2);
    host.database.Put(std::move(wall), testing::SlabHost::kFloor);
    EXPECT_EQ(SupportWidth({50, 1000}, {-100, 1000}, 25, type, value, false), 300);
    EXPECT_EQ(type, 2);
}

TEST(BarEnds, DefaultEndsBySituation) {
    ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    const struct {
        int situation;
        const wchar_t *left, *right;
    } cases[] = {{1, L"15*d", L"H-30"}, {2, L"15*d", L"15*d"}, {21, L"15*d", L"15*d"}, {3, L"H-30", L"15*d"},
                 {0, L"H-30", L"H-30"}};
    for (const auto& c : cases) {
        group.SetDefaultEnds(c.situation);
        EXPECT_EQ(group.leftEnd, c.left) << c.situation;
        EXPECT_EQ(group.rightEnd, c.right) << c.situation;
    }
}

} // namespace
} // namespace gravik
