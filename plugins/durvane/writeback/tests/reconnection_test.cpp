// Reconnecting a segment's foot bars with the floor below: dowels where nothing matches, once,
// and a matched foot bar moved onto the bar below, losing its dowel.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/durvane/writeback/vertical_reconnection.h"
#include "plugins/durvane/writeback/vertical_write_back.h"

namespace durvane {
namespace {

// The two dowel lengths are set to 0 so that they cancel, which is what IsFootBar tests. The foot
// lies at level 0, so the levels expected in the tests can be read directly as offsets from it.
std::unique_ptr<CQiang_LiJin> FootBar(double x) {
    auto bar = std::make_unique<CQiang_LiJin>(7, 200, 0, 0);
    bar->spec = sys::GradeDiameter(3, 16);
    bar->dowelDepth = 0;
    bar->dowelStub = 0;
    QiangBarPoint p;
    p.bottom = sys::Point3d(x, 0, 0);
    p.top = sys::Point3d(x, 0, 0);
    p.bottomLegSide = true;
    bar->points.push_back(p);
    return bar;
}

// Two foot bars 200 apart, more than the distance of 30 used in the tests, so one bar below cannot
// match both. The list persists between calls of Run, which lets a test reconnect the same bars
// twice.
struct Reconnection : ::testing::Test {
    Reconnection() {
        list.push_back(FootBar(0));
        list.push_back(FootBar(200));
    }
    void Run(const std::vector<BarBelow>& below, std::int32_t r) {
        // The dowel length is fixed at 600 for whatever bar is asked about, and the callback only
        // counts the dowels given up.
        ReconnectSegmentBars(list, below, r, wall, [](const CQiang_LiJin&) { return 600; },
                             [this](std::unique_ptr<CQiang_LiJin>&) { ++released; });
    }
    int Dowels() const {
        int n = 0;
        for (const auto& b : list) n += IsFootBar(*b) ? 0 : 1;
        return n;
    }
    std::vector<std::unique_ptr<CQiang_LiJin>> list;
    ReconnectionWall wall{7, 0};
    int released = 0;
};

TEST(FootBar, TheTwoLengthsMustCancelEvenAtTheEndsOfTheirRange) {
    // A stored bar may hold any pair; the test must not overflow on the int32 extremes.
    struct Case {
        // INT32_MIN has no positive counterpart in int32, so comparing one length with the other
        // negated would overflow in the two cases that hold it.
        std::int32_t dowel, stub;
        bool foot;
    } cases[] = {{600, -600, true}, {0, 0, true}, {0, INT32_MIN, false}, {INT32_MIN, 0, false},
                 {INT32_MAX, -INT32_MAX, true}, {300, -250, false}};
    for (const Case& c : cases) {
        CQiang_LiJin bar;
        bar.dowelDepth = c.dowel;
        bar.dowelStub = c.stub;
        EXPECT_EQ(IsFootBar(bar), c.foot) << c.dowel << ", " << c.stub;
    }
}

TEST_F(Reconnection, WithoutBarsBelowEveryFootBarGetsOneDowelAndRunningTwiceAddsNone) {
    Run({}, 30);
    ASSERT_EQ(list.size(), 4u);
    // The dowels follow the two foot bars, so position 2 holds the first of them.
    const CQiang_LiJin& dowel = *list[2];
    EXPECT_FALSE(IsFootBar(dowel));
    EXPECT_EQ(dowel.name, L"立筋@200,下插600");
    EXPECT_EQ(dowel.dowelDepth, 600);
    EXPECT_EQ(dowel.points[0].bottom.z, -600);
    EXPECT_EQ(dowel.points[0].top.z, 0) << "up to the foot of its bar";
    EXPECT_TRUE(dowel.points[0].bottomLegSide);
    Run({}, 30);
    EXPECT_EQ(list.size(), 4u) << "no second dowel";
}

TEST_F(Reconnection, AMatchMovesTheFootOntoTheBarBelowAndDropsItsDowel) {
    Run({}, 30);
    ASSERT_EQ(Dowels(), 2);
    // The bars below lie 5 and 10 from the feet at 0 and 200, both within 30. The first foot takes
    // the offset 5 - 0 = 5, and its level 2980.6 becomes 2980: the fraction is cut off, not
    // rounded.
    Run({{{5, 0}, 2980.6}, {{190, 0}, 2950}}, 30);
    EXPECT_EQ(Dowels(), 0);
    EXPECT_EQ(released, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->points[0].offset, sys::Point2d(5, 0));
    EXPECT_EQ(list[0]->points[0].bottom.z, 2980);
    EXPECT_EQ(list[1]->points[0].bottom.z, 2950);
}

// The bar below is exactly 30 from the first foot and 170 from the second. The comparison is
// strict, so both feet get dowels and the first keeps its level 0.
TEST_F(Reconnection, ABarExactlyAtTheDistanceDoesNotMatch) {
    Run({{{30, 0}, 3000}}, 30);
    EXPECT_EQ(Dowels(), 2);
    EXPECT_EQ(list[0]->points[0].bottom.z, 0);
}

} // namespace
} // namespace durvane
