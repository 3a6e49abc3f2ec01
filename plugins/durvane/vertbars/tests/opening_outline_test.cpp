// The plan rectangle an opening takes: along its segment from where it starts to where it
// ends, the wall's thickness to either side of the segment's line.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/vertbars/opening_outline.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

TEST(OpeningOutline, FromStartToEndAlongTheSegmentAndTheThicknessToEitherSide) {
    struct Case {
        sys::Point2d a, b;
        double acrossX, acrossY; // a unit vector across the segment
    };
    // A wall along x, and one along (0.6, 0.8) whose sides lie along (-0.8, 0.6) or its opposite.
    const Case cases[] = {
        {{0, 0}, {4000, 0}, 0.0, 1.0},
        {{100, 100}, {1900, 2500}, -0.8, 0.6},
    };
    for (const Case& c : cases) {
        CQiangGouJian wall;
        wall.thickness = 200;
        wall.path.emplace_back(sys::PolyVertex(c.a.x, c.a.y), 0, 0);
        wall.path.emplace_back(sys::PolyVertex(c.b.x, c.b.y), 0, 0);
        WallOpening opening;
        opening.from = 1000;
        opening.to = 1800;
        const std::vector<sys::PolyVertex> rect = OpeningOutline(wall, 0, opening);
        ASSERT_EQ(rect.size(), 4u);
        const sys::Point2d dir = c.b.Subtract(c.a).Normalized();
        const double at[4] = {1000, 1000, 1800, 1800};
        for (int i = 0; i < 4; ++i) {
            const sys::Point2d d = rect[static_cast<std::size_t>(i)].point.Subtract(c.a);
            EXPECT_NEAR(d.Dot(dir), at[i], 1e-9) << i;
            EXPECT_NEAR(std::fabs(d.x * c.acrossX + d.y * c.acrossY), 200, 1e-9) << i;
            EXPECT_EQ(rect[static_cast<std::size_t>(i)].bulge, 0.0f);
        }
        // The first and last corners on one side, the middle two on the other.
        const auto side = [&](int i) {
            const sys::Point2d d = rect[static_cast<std::size_t>(i)].point.Subtract(c.a);
            return d.x * c.acrossX + d.y * c.acrossY > 0;
        };
        EXPECT_EQ(side(0), side(3));
        EXPECT_EQ(side(1), side(2));
        EXPECT_NE(side(0), side(1));
    }
}

} // namespace
} // namespace durvane
