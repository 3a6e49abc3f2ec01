// Fitting the ends of door bars: anchorage into a foundation member's outline, straight or
// with a leg, the end kept when the way back crosses no edge, and the diagonal pulled back.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/door_bar_end_fitting.h"

namespace pellimor {
namespace {

std::vector<sys::PolyVertex> Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(AnchorEndInOutline, StraightWhenTheAnchorageFitsElseALegBeforeTheFace) {
    const struct {
        double farFace;
        double movedTo;
        int leg;
    } cases[] = {
        {1000, 600, 0},  // the anchorage end lies inside: straight
        {300, 250, 350}, // stops 50 before the face; 600 - 250 bent
        {600, 550, 50},  // the anchorage end on the face counts as outside
    };
    for (const auto& c : cases) {
        sys::Point3d end{0, 0, 120};
        const int leg = AnchorEndInOutline(Box(-500, -500, c.farFace, 500), {1, 0}, 600, 50, end);
        EXPECT_EQ(leg, c.leg) << c.farFace;
        EXPECT_NEAR(end.x, c.movedTo, 1e-9) << c.farFace;
        EXPECT_NEAR(end.y, 0, 1e-9);
        EXPECT_EQ(end.z, 120);
    }
}

TEST(AnchorEndInOutline, NoEdgeOnTheWayBackKeepsTheEnd) {
    // The end lies outside a polygon that the way back never reaches.
    sys::Point3d end{5000, 5000, 0};
    EXPECT_EQ(AnchorEndInOutline(Box(-100, -100, 100, 100), {1, 0}, 600, 50, end), 0);
    EXPECT_EQ(end.x, 5000);
    EXPECT_EQ(end.y, 5000);
    sys::Point3d other{1, 2, 3};
    EXPECT_EQ(AnchorEndInOutline({}, {1, 0}, 600, 50, other), 0);
    EXPECT_EQ(other.x, 1);
}

TEST(TrimDiagonalEnd, PullsBackTheExcessOfTheHalfProjection) {
    const sys::Point3d a{0, 0, 0};
    sys::Point3d b{400, 0, 400};
    // half = 1100 x 0.5 / 1.414 = 388.97; delta = 88.97; leg = 125.8 cut to 125.
    EXPECT_EQ(TrimDiagonalEnd(a, b, 300, 1100), 125);
    const double delta = 1100 * 0.5 / 1.414 - 300;
    EXPECT_NEAR(b.z, 400 - delta, 1e-9);
    EXPECT_NEAR(b.x, 400 * (1 - delta / 400), 1e-9);
    sys::Point3d down{400, 0, -400};
    TrimDiagonalEnd(a, down, 300, 1100);
    EXPECT_NEAR(down.z, -400 + delta, 1e-9);
}

} // namespace
} // namespace pellimor
