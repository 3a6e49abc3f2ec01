// The lookups the stair parts share: bar positions along a run and the mirror through two
// points.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/common/mirror_across_line.h"

namespace mirvale {
namespace {

std::vector<double> Xs(const std::vector<sys::Point2d>& points) {
    std::vector<double> xs;
    for (const sys::Point2d& p : points) xs.push_back(p.x);
    return xs;
}

struct RunCase {
    sys::Point2d to;
    double spacing;
    std::vector<double> xs;
};

TEST(DistributePositions, AddsTheEndOnlyWhenMoreThanHalfASpacingIsLeft) {
    // The runs are 1000 long with 50 kept free at both ends. At a spacing of 200 the last position
    // is 850, and the 100 left to 950 is exactly half a spacing, so 950 is not added; at 300 the
    // positions reach 950 itself.
    const RunCase cases[] = {
        {{1000, 0}, 200, {50, 250, 450, 650, 850}},
        {{1000, 0}, 300, {50, 350, 650, 950}},
        {{-1000, 0}, 200, {}},
        {{0, 1000}, 200, {}},
        {{1000, 0}, 0, {}},
        {{1000, 0}, -200, {}},
        {{0, 0}, 200, {}},
    };
    for (const RunCase& c : cases) {
        // The point already in the vector must survive, also in the cases that give no positions:
        // results are appended, not assigned.
        std::vector<sys::Point2d> out{{-1, -1}};
        DistributePositions({0, 0}, c.to, 50, 50, c.spacing, out);
        std::vector<double> expected{-1};
        expected.insert(expected.end(), c.xs.begin(), c.xs.end());
        EXPECT_EQ(Xs(out), expected) << "to " << c.to.x << "," << c.to.y << " at " << c.spacing;
    }
}

TEST(MirrorAcrossLine, KeepsTheLineAndReflectsAcrossIt) {
    sys::Matrix44 m;
    MirrorAcrossLine({0, 0}, {0, 1}, m);
    const sys::Point2d p = m.TransformPoint2d({5, 3});
    EXPECT_NEAR(p.x, -5, 1e-9);
    EXPECT_NEAR(p.y, 3, 1e-9);
    // The matrix still holds the first mirror, so this call has to replace it, not add to it.
    // Across the diagonal x = y the coordinates change places: (200, 100) becomes (100, 200).
    MirrorAcrossLine({100, 100}, {200, 200}, m);
    const sys::Point2d q = m.TransformPoint2d({200, 100});
    EXPECT_NEAR(q.x, 100, 1e-9);
    EXPECT_NEAR(q.y, 200, 1e-9);
    const sys::Point2d on = m.TransformPoint2d({150, 150});
    EXPECT_NEAR(on.x, 150, 1e-9);
    EXPECT_NEAR(on.y, 150, 1e-9);
}

} // namespace
} // namespace mirvale
