// Point2d and Point3d: the exact IEEE behaviour of AbsValue and Normalized, angles, and
// exact equality.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/scalar.h"

namespace {

// Checks vector arithmetic where rounding, signed zeros, infinities and NaN matter. Results that
// must be exact are compared through this bit view, because == treats 0.0 and -0.0 as equal and
// NaN as unequal to itself. Results that pass through square roots or trigonometry mostly get a
// small tolerance instead. Normalisation runs in 2D from a table and in 3D directly, and the later
// tests cover angles, equality, division, cross products and rotation.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

TEST(AbsValue, ClearsOnlyTheSignBit) {
    EXPECT_EQ(Bits(sys::AbsValue(-0.0)), Bits(0.0));
    EXPECT_EQ(sys::AbsValue(-3.5), 3.5);
    EXPECT_EQ(sys::AbsValue(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    // A negative NaN with a payload keeps the payload and loses the sign.
    const double nan = std::bit_cast<double>(std::uint64_t{0xFFF8000000000123});
    // Only the top bit changes, turning the leading FFF8 into 7FF8 while the low digits 123
    // remain.
    EXPECT_EQ(Bits(sys::AbsValue(nan)), std::uint64_t{0x7FF8000000000123});
}

// One normalisation case; the tolerance also selects how the result is compared.
struct Normalize2dCase {
    sys::Point2d in;
    sys::Point2d out;
    double tolerance; // 0 for an exact result
};

class Normalize2d : public testing::TestWithParam<Normalize2dCase> {};

TEST_P(Normalize2d, PreScalesAndNeverGivesNaN) {
    const auto& c = GetParam();
    const sys::Point2d r = c.in.Normalized();
    if (c.tolerance == 0.0) {
        // Bit comparison means the input (-0.0, 0.0) has to give positive zeros, which a value
        // comparison would not notice.
        EXPECT_EQ(Bits(r.x), Bits(c.out.x));
        EXPECT_EQ(Bits(r.y), Bits(c.out.y));
    } else {
        EXPECT_NEAR(r.x, c.out.x, c.tolerance);
        EXPECT_NEAR(r.y, c.out.y, c.tolerance);
    }
}

const double kRootHalf = std::sqrt(0.5);

// The value -5e-324 is the smallest subnormal. Its reciprocal would overflow to infinity, so
// scaling must not go through 1 / length; dividing by the magnitude gives exactly -1.
INSTANTIATE_TEST_SUITE_P(Cases, Normalize2d,
                         testing::Values(Normalize2dCase{{0, 0}, {0, 0}, 0},
                                         Normalize2dCase{{-0.0, 0.0}, {0, 0}, 0},
                                         // Squares would overflow to infinity without the pre-scaling ...
                                         Normalize2dCase{{1e300, 1e300}, {kRootHalf, kRootHalf}, 1e-15},
                                         Normalize2dCase{{1e200, -1e200}, {kRootHalf, -kRootHalf}, 1e-15},
                                         // ... or underflow to zero.
                                         Normalize2dCase{{1e-300, 0}, {1, 0}, 0},
                                         Normalize2dCase{{-5e-324, 0}, {-1, 0}, 0},
                                         Normalize2dCase{{3, 4}, {0.6, 0.8}, 1e-15}));

TEST(Normalize3d, PreScalesAndNeverGivesNaN) {
    const sys::Point3d zero = sys::Point3d().Normalized();
    // The OR is zero only if all three components are positive zero; a NaN or a -0.0 would leave a
    // bit set.
    EXPECT_EQ(Bits(zero.x) | Bits(zero.y) | Bits(zero.z), 0u);
    const sys::Point3d big = sys::Point3d(1e300, -1e300, 1e300).Normalized();
    const double third = 1 / std::sqrt(3.0);
    EXPECT_NEAR(big.x, third, 1e-15);
    EXPECT_NEAR(big.y, -third, 1e-15);
    EXPECT_NEAR(big.z, third, 1e-15);
    EXPECT_TRUE(sys::Point3d(0, 0, 1e-310).Normalized().IsEqual({0, 0, 1}));
}

TEST(Point2d, AngleRangeAndSigns) {
    // The negative x axis gives +pi and the negative y axis -pi / 2, so angles are signed rather
    // than counted from 0 to two-pi. The zero vector has no direction and gives 0.
    EXPECT_EQ(sys::Point2d(-1, 0).Angle(), sys::kPi);
    EXPECT_EQ(sys::Point2d(0, -1).Angle(), -sys::kPi / 2);
    EXPECT_EQ(sys::Point2d(0, 0).Angle(), 0.0);
    EXPECT_EQ(sys::Point2d(1, 0).Cross({0, 1}), 1.0);
    EXPECT_EQ(sys::Point2d(0, 1).Cross({1, 0}), -1.0);
    EXPECT_TRUE(sys::Point2d(1, 0).Perpendicular().IsEqual({0, 1}));
    const sys::Point2d r = sys::Point2d(2, 0).Rotated(sys::kPi / 2);
    EXPECT_NEAR(r.x, 0, 1e-15);
    // The sine of kPi / 2 rounds to exactly 1, so y is exact, while x keeps a remainder near
    // 1e-16.
    EXPECT_EQ(r.y, 2);
    sys::Point2d p(9, 9);
    // FromAngle overwrites the point with a unit vector, discarding (9, 9), and returns the same
    // object so calls can be chained.
    EXPECT_EQ(&p.FromAngle(sys::kPi), &p);
    EXPECT_EQ(p.x, -1);
    EXPECT_NEAR(p.y, 0, 1e-15);
}

TEST(Point, EqualityIsExact) {
    // In doubles 0.1 + 0.2 is 0.30000000000000004, so no hidden tolerance may make the points
    // equal.
    EXPECT_FALSE(sys::Point2d(0.1 + 0.2, 0).IsEqual({0.3, 0}));
    EXPECT_TRUE(sys::Point2d(0.1 + 0.2, 0).Differs({0.3, 0}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(sys::Point2d(nan, 0).IsEqual(sys::Point2d(nan, 0)));
    EXPECT_FALSE(sys::Point3d(0, 0, nan).IsEqual(sys::Point3d(0, 0, nan)));
    EXPECT_TRUE(sys::Point3d(0, 0, 0.0).IsEqual({0, 0, -0.0}));
}

TEST(Point2d, DivideByZeroGivesIeeeValues) {
    // Division does not throw: 1 / 0 is infinity and 0 / 0 is NaN.
    const sys::Point2d r = sys::Point2d(1, 0).Divide(0.0);
    EXPECT_EQ(r.x, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(r.y));
}

TEST(Point3d, CrossIsRightHandedAndCoordinatePicksZForOtherAxes) {
    EXPECT_TRUE(sys::Point3d::XAxis.Cross(sys::Point3d::YAxis).IsEqual(sys::Point3d::ZAxis));
    EXPECT_TRUE(sys::Point3d::YAxis.Cross(sys::Point3d::ZAxis).IsEqual(sys::Point3d::XAxis));
    const sys::Point3d p(1, 2, 3);
    EXPECT_EQ(p.Coordinate(0), 1);
    EXPECT_EQ(p.Coordinate(1), 2);
    EXPECT_EQ(p.Coordinate(2), 3);
    // Any index other than 0 or 1 tried here selects z, including the negative one.
    EXPECT_EQ(p.Coordinate(5), 3);
    EXPECT_EQ(p.Coordinate(-1), 3);
}

TEST(Point3d, RotateAboutAxisIsRightHandedAndKeepsTheAxisPart) {
    // The axes are unit vectors. Reversing one reverses the turn: 90 degrees about -z takes x to
    // -y. The part along the axis survives, as the 5 does in the half turn, and -45 degrees takes
    // (2, 0) to (1.414, -1.414).
    struct Case {
        sys::Point3d v, axis;
        double degrees;
        sys::Point3d want;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, 90, {0, -1, 0}},
        {{1, 0, 0}, {0, 1, 0}, 90, {0, 0, -1}},
        {{0, 1, 0}, {1, 0, 0}, 90, {0, 0, 1}},
        {{1, 0, 5}, {0, 0, 1}, 180, {-1, 0, 5}},
        {{2, 0, 0}, {0, 0, 1}, -45, {std::sqrt(2.0), -std::sqrt(2.0), 0}},
    };
    for (const Case& c : cases) {
        sys::Point3d v = c.v;
        // The rotation changes v in place, hence the copy. Pi is written out so that the expected
        // angle does not depend on kPi.
        v.RotateAboutAxis(c.axis, c.degrees * 3.14159265358979323846 / 180.0);
        EXPECT_NEAR(v.x, c.want.x, 1e-12);
        EXPECT_NEAR(v.y, c.want.y, 1e-12);
        EXPECT_NEAR(v.z, c.want.z, 1e-12);
    }
}

} // namespace
