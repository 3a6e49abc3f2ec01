// The slope BTb's and DTb's bar layouts start from, worked by hand for the default flight.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/lower_landing_slope.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"

namespace mirvale {
namespace {

TEST(LowerLandingSlope, TheDefaultFlightsSlopeAndPlumbDepths) {
    // Run 3080 over 11 treads, rise 1600 over 12 risers, thickness 120.
    MirvaleData_TbD flight;
    LowerLandingSlope g;
    ASSERT_TRUE(LowerLandingSlopeOf(flight, g));
    EXPECT_EQ(g.s, 280.0f);                     // 3080 / 11
    EXPECT_NEAR(g.riser, 133.333, 1e-3);        // 1600 / 12
    ASSERT_EQ(g.z.size(), 12u);                 // the foot and the 11 treads
    EXPECT_NEAR(g.z[11], 1466.667, 1e-3);       // 11 × 133.333
    EXPECT_NEAR(g.alpha, 0.444419, 1e-6);       // atan(133.333 / 280) = atan(0.476190)
    EXPECT_NEAR(g.cosA, 0.902861, 1e-6);        // 1 / √(1 + 0.476190²)
    EXPECT_NEAR(g.sinA, 0.429934, 1e-6);        // 0.476190 × 0.902861
    EXPECT_NEAR(g.dv, 132.911, 1e-3);           // 120 / 0.902861
    EXPECT_NEAR(g.c, 16.614, 1e-3);             // 15 / 0.902861
    EXPECT_NEAR(g.e2, 209.335, 1e-3);           // (120 − 30) / 0.429934
    EXPECT_DOUBLE_EQ(g.u.x, g.cosA);
    EXPECT_DOUBLE_EQ(g.u.y, g.sinA);
}

TEST(LowerLandingSlope, AFlightWithoutRiseHasNoSlope) {
    MirvaleData_TbD flight;
    flight.height = 0;
    LowerLandingSlope g;
    EXPECT_FALSE(LowerLandingSlopeOf(flight, g));
}

} // namespace
} // namespace mirvale
