// Pairing the bars of two rows for connecting, and the ring sets' order key along a span.
#include "plugins/korvath/editor/connect_pairing.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

Bar3d Bar(double x0, double x1, double y) { return {{x0, y, 0}, {x1, y, 0}}; }

TEST(ConnectPairing, OnlyOneGroupAndSpecConnect) {
    EXPECT_TRUE(RowsMayConnect(2, 3, 25, 2, 3, 25));
    EXPECT_FALSE(RowsMayConnect(2, 3, 25, 2, 3, 22));
    EXPECT_FALSE(RowsMayConnect(1, 3, 25, 2, 3, 25));
}

TEST(ConnectPairing, NearestAcrossPairs) {
    const std::vector<Bar3d> left{Bar(0, 3000, 0), Bar(0, 3000, 100)};
    const std::vector<Bar3d> right{Bar(3000, 6000, 102), Bar(3000, 6000, 300), Bar(3000, 6000, 1)};
    const BarPairs p = PairBarsForConnect(left, right);
    ASSERT_EQ(p.left.size(), 2u);
    // Left bar 0 meets right bar 2 (1 across); left bar 1 right bar 0 (2 across).
    EXPECT_EQ(p.left, (std::vector<int>{0, 1}));
    EXPECT_EQ(p.right, (std::vector<int>{2, 0}));
}

TEST(ConnectPairing, FarEndsOrOtherLevelsAreNoCandidates) {
    const std::vector<Bar3d> left{Bar(0, 3000, 0)};
    const std::vector<Bar3d> higher{{{3000, 0, 80}, {6000, 0, 80}}};
    EXPECT_TRUE(PairBarsForConnect(left, higher).left.empty());
}

TEST(ConnectPairing, RingSortKeyAlongTheBaseLine) {
    const Polyline2d base{{0, 0}, {3000, 0}, {3000, 3000}};
    EXPECT_EQ(RingSortKey(base, {1200, 100}, 300), 1200);
    EXPECT_EQ(RingSortKey(base, {3100, 500}, 300), 3500);
    EXPECT_EQ(RingSortKey(base, {1200, 900}, 300), 6000); // on no segment
}

} // namespace
} // namespace korvath
