// Turning a node's path piece into an arc.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_arc_bulge.h"

namespace pellimor {
namespace {

double SweepDegrees(double bulge) { return 4.0 * std::atan(bulge) * 180.0 / std::numbers::pi; }
double BulgeOfDegrees(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0 / 4.0); }

TEST(NodeArcBulge, SnapsNearQuarterTurns) {
    struct Case {
        double degrees, snapped;
    } const cases[] = {{85, 90}, {-85, -90}, {70, 70}, {95, 90}, {172, 180}, {5, 0}, {100, 100}};
    for (const Case& c : cases) EXPECT_NEAR(SweepDegrees(SnapNodeBulge(BulgeOfDegrees(c.degrees))), c.snapped, 1e-9) << c.degrees;
}

TEST(NodeArcBulge, PieceThroughAPoint) {
    const sys::Point2d a(0, 0), b(1000, 0);
    // Half circles: below the chord counter-clockwise, above it clockwise.
    const sys::Point2d below(500, -500);
    const auto half = NodePieceBulge(a, &below, b);
    ASSERT_TRUE(half.has_value());
    EXPECT_NEAR(*half, 1.0, 1e-9);
    const sys::Point2d above(500, 480);
    const auto snapped = NodePieceBulge(a, &above, b);
    ASSERT_TRUE(snapped.has_value());
    EXPECT_NEAR(*snapped, -1.0, 1e-9);
    // Nearly straight: the piece becomes straight.
    const sys::Point2d flat(500, 4);
    EXPECT_EQ(NodePieceBulge(a, &flat, b), std::optional<double>(0.0));
    // No answer, or a point on the line: straight.
    EXPECT_EQ(NodePieceBulge(a, nullptr, b), std::optional<double>(0.0));
    const sys::Point2d onLine(300, 0);
    EXPECT_EQ(NodePieceBulge(a, &onLine, b), std::optional<double>(0.0));
    // Almost a full circle: the piece stays as it was.
    const sys::Point2d far(50, -500);
    EXPECT_FALSE(NodePieceBulge(a, &far, sys::Point2d(100, 0)).has_value());
}

} // namespace
} // namespace pellimor
