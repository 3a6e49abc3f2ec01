// A cap's own frame in the plan: the point turned by the cap's angle, then moved to its
// position; the hexagonal cap's bars follow the same placement.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/hexagon_bottom_sets.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

TEST(CapFrameToPlan, TurnsAboutTheFrameOriginThenMoves) {
    const struct {
        double angle;
        sys::Point2d expected;
    } cases[] = {
        {0.0, {1200, 600}},                   // (200, 100) + (1000, 500)
        {std::numbers::pi / 2, {900, 700}},   // (200, 100) turned a quarter left is (-100, 200)
        {std::numbers::pi, {800, 400}},       // turned half round it is (-200, -100)
        {-std::numbers::pi / 2, {1100, 300}}, // turned a quarter right it is (100, -200)
    };
    for (const auto& c : cases) {
        const sys::Point2d p = CapFrameToPlan({1000, 500}, c.angle, {200, 100});
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.angle;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.angle;
    }
}

TEST(CapFrameToPlan, APlacedHexagonsBarsAreTheUnplacedCapsBarsPlaced) {
    korvath::testing::HostFixture host;
    CCTLBX_GouJian home;
    CCTLBX_GouJian placed;
    placed.position = {3000, -1000};
    placed.angle = std::numbers::pi / 2;
    const BarSets a = HexagonBottomSets(home, 100, 2600);
    const BarSets b = HexagonBottomSets(placed, 100, 2600);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i]->points.size(), b[i]->points.size());
        for (std::size_t k = 0; k < a[i]->points.size(); ++k) {
            // A quarter turn left takes (x, y) to (-y, x).
            const sys::Point2d& p = a[i]->points[k];
            EXPECT_NEAR(b[i]->points[k].x, -p.y + 3000, 1e-6);
            EXPECT_NEAR(b[i]->points[k].y, p.x - 1000, 1e-6);
        }
    }
}

} // namespace
} // namespace haldric
