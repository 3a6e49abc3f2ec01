// NormalizeAngle, SignWithin and the arc's sweep and angle test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/scalar.h"

namespace {

using sys::kPi;
using sys::kTwoPi;

TEST(NormalizeAngle, Cases) {
    const struct {
        double in;
        double out;
    } cases[] = {
        {-kPi / 2, -kPi / 2 + kTwoPi},
        {kTwoPi, kTwoPi}, // the end of the range stays
        {-1e-17, kTwoPi}, // rounds up to exactly a full turn
        {7, 7 - kTwoPi},
        {0, 0},
        {3 * kTwoPi + 1, 3 * kTwoPi + 1 - 3 * kTwoPi},
        {-3 * kTwoPi - 1, -3 * kTwoPi - 1 + 4 * kTwoPi},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::NormalizeAngle(c.in), c.out) << "angle " << c.in;
    EXPECT_EQ(sys::NormalizeAngle(-kPi / 2), 3 * kPi / 2);
}

TEST(SignWithin, Cases) {
    const struct {
        double a, tol;
        int sign;
    } cases[] = {{1.5, 1, 1},  {-1.5, 1, -1},  {1, 1, 0},
                 {-1, 1, 0},   {0.5, 1, 0},    {0, 0, 0},
                 {-0.0, 0, 0}, {1e-300, 0, 1}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sys::SignWithin(c.a, c.tol), c.sign) << c.a << " within " << c.tol;
}

sys::Arc2d Raw(double start, double end) {
    sys::Arc2d a;
    a.radius = 1;
    a.startAngle = start;
    a.endAngle = end;
    return a;
}

TEST(Arc2d, SweepIsCounterClockwise) {
    EXPECT_EQ(sys::Arc2d({0, 0}, 1, 0, 0).Sweep(), 0);
    EXPECT_EQ(sys::Arc2d({0, 0}, 1, 0, kTwoPi).Sweep(), kTwoPi);
    EXPECT_EQ(Raw(kPi, 0).Sweep(), kPi); // raw angles of an arc from a bulge
    EXPECT_NEAR(Raw(kPi / 2, 0).Sweep(), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(Raw(-kPi / 2, kPi / 2).Sweep(), kPi, 1e-15);
    // The full constructor normalises both angles first.
    EXPECT_NEAR(sys::Arc2d({0, 0}, 1, -kPi / 2, kPi / 2).Sweep(), kPi, 1e-15);
}

TEST(Arc2d, ContainsAngleIncludesTheStartButNotTheEnd) {
    const sys::Arc2d quarter = Raw(kPi / 2, kPi);
    EXPECT_TRUE(quarter.ContainsAngle(kPi / 2));
    EXPECT_FALSE(quarter.ContainsAngle(kPi));
    EXPECT_TRUE(quarter.ContainsAngle(-kPi * 1.25)); // raised by one turn into the range

    // An arc across angle 0.
    const sys::Arc2d wrap = Raw(3 * kPi / 2, kPi / 2);
    EXPECT_TRUE(wrap.ContainsAngle(0));
    EXPECT_TRUE(wrap.ContainsAngle(-kPi / 4));
    EXPECT_FALSE(wrap.ContainsAngle(kPi));

    const sys::Arc2d none = Raw(0, 0);
    for (double t : {0.0, 1.0, -1.0, kPi})
        EXPECT_FALSE(none.ContainsAngle(t)) << t;
    const sys::Arc2d full = sys::Arc2d({0, 0}, 1, 0, kTwoPi);
    for (double t : {0.0, 1.0, -1.0, kPi, -kPi, kTwoPi - 1e-9})
        EXPECT_TRUE(full.ContainsAngle(t)) << t;

    // Angles are only ever raised: one turn past the end is not brought back.
    EXPECT_FALSE(Raw(0, kPi).ContainsAngle(kTwoPi + 1));

    EXPECT_TRUE(Raw(0, kPi).ContainsPointAngle({0, 1}));
    EXPECT_FALSE(Raw(0, kPi).ContainsPointAngle({0, -1}));
}

TEST(Arc2d, AnglesManyTurnsApartStillGiveAResult) {
    // Within a few turns the answer is the one of stepping turn by turn.
    EXPECT_NEAR(Raw(10 * kTwoPi + 1, 0).Sweep(), kTwoPi - 1, 1e-12);
    // Far apart, infinite or NaN angles (as a damaged record may hold) must not hang.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [s, e] : {std::pair{1e300, 0.0}, {0.0, -1e300}, {inf, 0.0}, {0.0, -inf}, {nan, 0.0}}) {
        const sys::Arc2d a = Raw(s, e);
        (void)a.Sweep();
        (void)a.ContainsAngle(1.0);
        EXPECT_TRUE(a.BoundingBox().Contains(a.center));
    }
}

} // namespace
