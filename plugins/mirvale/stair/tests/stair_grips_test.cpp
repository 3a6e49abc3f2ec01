// A stair's grips: where they stand in the world, and how a drag resizes and moves the stair.
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/entity/grip.h"

namespace mirvale {
namespace {

// The base point is kept off the origin, so world positions differ from positions within the
// stair.
void SizedGrips(CMirvale_SP& stair) {
    stair.assemblies.resize(2);
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    stair.SetSize(2700, 6000);
    stair.basePoint = {1000, 2000};
}

TEST(StairGrips, CornersAndMidpointsInTheWorld) {
    CMirvale_SP stair;
    SizedGrips(stair);
    builtintest::GripList grips;
    stair.GetGrips(&grips);
    ASSERT_EQ(grips.entries.size(), 8u);
    // The grips run counter-clockwise from the base corner: even indices are corners, odd ones the
    // midpoints of the edges between them. The drags below pick their grip by this index.
    const sys::Point2d expected[8] = {{1000, 2000}, {2350, 2000}, {3700, 2000}, {3700, 5000},
                                      {3700, 8000}, {2350, 8000}, {1000, 8000}, {1000, 5000}};
    for (int k = 0; k < 8; ++k) {
        sys::Point3d p;
        grips.entries[k].grip->Position(p);
        EXPECT_EQ(grips.entries[k].grip->Index(), k);
        EXPECT_NEAR(p.x, expected[k].x, 1e-6) << k;
        EXPECT_NEAR(p.y, expected[k].y, 1e-6) << k;
    }
}

TEST(StairGrips, DragsResizeAndMoveTheStair) {
    // The drag is given in world axes; width, length and base are what the stair must have
    // afterwards.
    struct Case {
        int grip;
        bool mirrored;
        double turn;
        sys::Point3d drag;
        int width, length;
        sys::Point2d base;
    };
    // Grip 4 is opposite the base, so the base stays and both sizes grow: 2700 + 300 and 6000 +
    // 500. Grip 0 is the base corner itself: the base follows the drag and the sizes shrink to
    // 2700 - 100 and 6000 - 200. An edge midpoint takes just the part of the drag across its edge,
    // so grip 1 ignores the 100 in x and grip 7 the 200 in y.
    const Case cases[] = {
        {4, false, 0, {300, 500, 0}, 3000, 6500, {1000, 2000}},
        {0, false, 0, {100, 200, 0}, 2600, 5800, {1100, 2200}},
        {1, false, 0, {100, 200, 0}, 2700, 5800, {1000, 2200}},
        {7, false, 0, {100, 200, 0}, 2600, 6000, {1100, 2000}},
        // Mirrored, the stair's x runs against the world's: a drag to the left widens it.
        {3, true, 0, {-300, 0, 0}, 3000, 6000, {1000, 2000}},
        // Turned a quarter, the run lies along world −x.
        {5, false, std::numbers::pi / 2, {-400, 0, 0}, 2700, 6400, {1000, 2000}},
    };
    for (const Case& c : cases) {
        CMirvale_SP stair;
        SizedGrips(stair);
        stair.directionFlag = !c.mirrored;
        stair.angle = c.turn;
        // A locked stair still follows the drag.
        stair.locked = true;
        // Made directly with the index under test, not taken from GetGrips; the expected results
        // follow from the index and the drag.
        sys::Grip grip({0, 0, 0}, c.grip);
        stair.MoveGrip(&grip, sys::GripDragData{c.drag, 1.0}, false, true);
        EXPECT_EQ(stair.TotalWidth(), c.width) << c.grip;
        // The change in width is shared by both flights; a total of 3000 is 1450 + 100 + 1450.
        EXPECT_EQ(stair.width1, stair.width2) << c.grip;
        EXPECT_EQ(stair.stairLength, c.length) << c.grip;
        EXPECT_NEAR(stair.basePoint.x, c.base.x, 1e-6) << c.grip;
        EXPECT_NEAR(stair.basePoint.y, c.base.y, 1e-6) << c.grip;
        EXPECT_EQ(stair.lockHatch.count, 0) << "the hatch is built again for the new outline";
    }
}

} // namespace
} // namespace mirvale
