// The plan polygons of a node swept along its path: offsets to the left, mitres and the
// joins that are left open.
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_sweep.h"

namespace pellimor {
namespace {

void ExpectPolygon(const std::vector<sys::PolyVertex>& got, const std::vector<sys::Point2d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].point.x, want[i].x, 1e-6) << "vertex " << i;
        EXPECT_NEAR(got[i].point.y, want[i].y, 1e-6) << "vertex " << i;
    }
}

TEST(NodeSweep, CornerIsMitred) {
    const std::vector<sys::PolyVertex> path = {{0, 0}, {1000, 0}, {1000, 1000}};
    const auto pieces = PlanPieces(path, 0, 300);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPolygon(pieces[0], {{0, 0}, {1000, 0}, {700, 300}, {0, 300}});
    ExpectPolygon(pieces[1], {{1000, 0}, {1000, 1000}, {700, 1000}, {700, 300}});
}

TEST(NodeSweep, UTurnIsNotMitred) {
    const std::vector<sys::PolyVertex> path = {{0, 0}, {1000, 0}, {0, 10}};
    const auto pieces = PlanPieces(path, 0, 300);
    ASSERT_EQ(pieces.size(), 2u);
    // Each piece keeps its own end edge.
    ExpectPolygon(pieces[0], {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}});
    EXPECT_NEAR(pieces[1][0].point.x, 1000, 1e-6);
    EXPECT_NEAR(pieces[1][0].point.y, 0, 1e-6);
    // A sharp turn back (about 149°, the side lines not parallel) is not mitred either.
    const auto sharp = PlanPieces({{0, 0}, {1000, 0}, {0, 600}}, 0, 300);
    ASSERT_EQ(sharp.size(), 2u);
    ExpectPolygon(sharp[0], {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}});
    EXPECT_FALSE(PiecesJoinable({0, 0}, {1000, 0}, {1000, 0}, {0, 600}));
    EXPECT_TRUE(PiecesJoinable({0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}));
}

TEST(NodeSweep, TangentArcIsNotMitred) {
    // A half circle to the left, running on tangentially from the straight piece.
    std::vector<sys::PolyVertex> path = {{0, 0}, {1000, 0}, {1000, 1000}};
    path[1].bulge = 1.0f;
    const auto pieces = PlanPieces(path, 0, 300);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPolygon(pieces[0], {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}});
    // The arc's section lies to the left, towards the centre (1000, 500).
    EXPECT_NEAR(pieces[1][3].point.x, 1000, 1e-6);
    EXPECT_NEAR(pieces[1][3].point.y, 300, 1e-6);
    EXPECT_FLOAT_EQ(pieces[1][0].bulge, 1.0f);
    EXPECT_FLOAT_EQ(pieces[1][2].bulge, -1.0f);
}

TEST(NodeSweep, ClockwiseArcTakesTheOffsetAwayFromItsCentre) {
    std::vector<sys::PolyVertex> path = {{0, 0}, {1000, 0}};
    path[0].bulge = -0.5f;
    const auto pieces = PlanPieces(path, 0, 100);
    ASSERT_EQ(pieces.size(), 1u);
    // Travel along +x bending clockwise: the centre lies below, so left (up) is away.
    EXPECT_GT(pieces[0][3].point.y, 0.0);
    path[0].bulge = 0.5f;
    const auto ccw = PlanPieces(path, 0, 100);
    EXPECT_GT(ccw[0][3].point.y, 0.0);
}

TEST(NodeSweep, NearlyStraightJoinIsMitredOnlyWhenAsked) {
    const std::vector<sys::PolyVertex> path = {{0, 0}, {1000, 0}, {2000, 50}};
    const auto plain = PlanPieces(path, 0, 300);
    // The far side (maxX): the end of the first piece and the start of the second.
    EXPECT_NEAR(plain[0][2].point.x, 1000, 1e-9);
    EXPECT_NEAR(plain[1][3].point.x, 1000 - 300 * std::sin(std::atan2(50.0, 1000.0)), 1e-9);
    const auto mitred = PlanPieces(path, 0, 300, true);
    EXPECT_NEAR(mitred[0][2].point.x, mitred[1][3].point.x, 1e-9);
    EXPECT_NEAR(mitred[0][2].point.y, mitred[1][3].point.y, 1e-9);
    EXPECT_NE(mitred[0][2].point.x, 1000.0);
}

TEST(NodeSweep, SectionRange) {
    EXPECT_EQ(SectionXRange({}), std::make_pair(INT_MAX, INT_MIN));
    EXPECT_EQ(SectionMinX({}), INT_MAX);
    const std::vector<sys::PolyVertex> section = {{-300.7, 0}, {0, -500}, {120.9, 20}};
    EXPECT_EQ(SectionXRange(section), std::make_pair(-300, 120));
}

TEST(NodeSweep, DegeneratePathsGiveNothing) {
    EXPECT_TRUE(PlanPieces({}, 0, 300).empty());
    EXPECT_TRUE(PlanPieces({{5, 5}}, 0, 300).empty());
    EXPECT_TRUE(PlanPieces({{0, 0}, {100, 0}}, INT_MAX, INT_MIN).empty());
    // Repeated points give a zero-width piece, never a NaN-driven read.
    const auto repeated = PlanPieces({{0, 0}, {0, 0}, {100, 0}}, 0, 300);
    EXPECT_EQ(repeated.size(), 2u);
}

TEST(NodeSweep, CountModePartsStayWithinTheOutline) {
    using Parts = std::vector<std::pair<int, int>>;
    EXPECT_EQ(CountModeParts(8), (Parts{{2, 5}}));
    EXPECT_EQ(CountModeParts(12), (Parts{{2, 5}, {8, 11}}));
    EXPECT_EQ(CountModeParts(14), (Parts{{2, 5}, {8, 11}}));
    EXPECT_EQ(CountModeParts(10), (Parts{{2, 5}}));
    EXPECT_EQ(CountModeParts(4), Parts{});
    EXPECT_EQ(CountModeParts(0), Parts{});
}

} // namespace
} // namespace pellimor
