// Matrix44: layout of the coefficient constructor, rotation, product order and inversion.
#include <gtest/gtest.h>

#include <cmath>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

// Checks 4x4 transforms by their stored cells and by what they do to points and vectors. Points
// are treated as rows multiplied from the left, so translation sits in row 3 and the left factor
// of a product acts first. The tests build matrices with the coefficient constructor or the named
// factories, combine them with Multiply and compare through the two helpers here. Invert works in
// place and reports success, so tests that still need the original invert a copy.
void ExpectEqualMatrix(const sys::Matrix44& a, const sys::Matrix44& b, double tolerance) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Zero tolerance asks for equal values, though 0.0 and -0.0 still match.
            if (tolerance == 0.0)
                EXPECT_EQ(a.m[r][c], b.m[r][c]) << "at " << r << "," << c;
            else
                EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << "at " << r << "," << c;
        }
}

// The slack absorbs rounding in sines and cosines: the cosine of kPi / 2 comes out near 6e-17, not
// 0.
void Matrix44ExpectNear(const sys::Point3d& a, const sys::Point3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-12);
    EXPECT_NEAR(a.y, b.y, 1e-12);
    EXPECT_NEAR(a.z, b.z, 1e-12);
}

TEST(Matrix44, CoefficientsAreStoredForRowVectors) {
    // The arguments read as three rows of four but are stored transposed: the second lands in
    // m[1][0] and the fourth, the x translation, in m[3][0].
    const sys::Matrix44 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_EQ(m.m[1][0], 2);
    EXPECT_EQ(m.m[3][0], 4);
    EXPECT_EQ(m.m[0][1], 5);
    EXPECT_EQ(m.m[3][2], 12);
    EXPECT_EQ(m.m[0][3] + m.m[1][3] + m.m[2][3], 0);
    EXPECT_EQ(m.m[3][3], 1);
    // For (1, 1, 1), x is 1 + 2 + 3 + 4 = 10. The vector form leaves out the translation 4 and
    // gives 6.
    EXPECT_TRUE(m.TransformPoint3d({1, 1, 1}).IsEqual({10, 26, 42}));
    EXPECT_TRUE(m.TransformVector3d({1, 1, 1}).IsEqual({6, 18, 30}));
}

TEST(Matrix44, RotationIsCounterClockwiseSeenFromTheAxisTip) {
    const double t = 0.3;
    Matrix44ExpectNear(sys::Matrix44::Rotation(0, 0, 1, t).TransformPoint3d({1, 0, 0}),
               {std::cos(t), std::sin(t), 0});
    // The axis length does not matter.
    ExpectEqualMatrix(sys::Matrix44::Rotation(0, 0, 5, t), sys::Matrix44::Rotation(0, 0, 1, t), 0);
    Matrix44ExpectNear(sys::Matrix44::Rotation(sys::Point3d::XAxis, sys::kPi / 2).TransformPoint3d({0, 1, 0}),
               {0, 0, 1});
    Matrix44ExpectNear(sys::Matrix44::Rotation(0, 1, 0, sys::kPi / 2).TransformPoint3d({0, 0, 1}), {1, 0, 0});
    // A zero axis stays zero: only the cosines remain on the diagonal.
    sys::Matrix44 expected;
    // The cosine of kPi rounds to exactly -1, and the terms multiplied by an axis component
    // vanish, so the comparison can be exact.
    expected.m[0][0] = expected.m[1][1] = expected.m[2][2] = -1;
    ExpectEqualMatrix(sys::Matrix44::Rotation(0, 0, 0, sys::kPi), expected, 0);
}

TEST(Matrix44, ProductAppliesTheFirstMatrixFirst) {
    const sys::Matrix44 move = sys::Matrix44::Translation(10, 0, 0);
    const sys::Matrix44 turn = sys::Matrix44::Rotation(0, 0, 1, sys::kPi / 2);
    // Moving first takes the origin to (10, 0, 0), which the quarter turn carries to (0, 10, 0).
    // Turning first leaves the origin where it is, so only the move shows.
    Matrix44ExpectNear(sys::Matrix44::Multiply(move, turn).TransformPoint3d({0, 0, 0}), {0, 10, 0});
    Matrix44ExpectNear(sys::Matrix44::Multiply(turn, move).TransformPoint3d({0, 0, 0}), {10, 0, 0});
    const sys::Matrix44 s = sys::Matrix44::Scaling(2, 3, 4);
    EXPECT_TRUE(s.TransformPoint3d({1, 1, 1}).IsEqual({2, 3, 4}));
}

TEST(Matrix44, TwoDimensionalTransformsIgnoreTheZRowAndVectorsIgnoreTranslation) {
    sys::Matrix44 m = sys::Matrix44::Translation(1, 2, 3);
    m.m[2][0] = 100; // z feeding x
    m.m[2][1] = 200;
    EXPECT_TRUE(m.TransformPoint2d({5, 6}).IsEqual({6, 8}));
    EXPECT_TRUE(m.TransformVector2d({5, 6}).IsEqual({5, 6}));
    // With z = 1 the added cells count: x = 5 + 100 + 1 = 106 and y = 6 + 200 + 2 = 208.
    EXPECT_TRUE(m.TransformPoint3d({5, 6, 1}).IsEqual({106, 208, 4}));
}

TEST(Matrix44, InvertIsExactForTranslationsAndRefusesZeroPivots) {
    sys::Matrix44 t = sys::Matrix44::Translation(1, 2, 3);
    ASSERT_TRUE(t.Invert());
    ExpectEqualMatrix(t, sys::Matrix44::Translation(-1, -2, -3), 0);

    sys::Matrix44 zero;
    // A default matrix is the identity, so its diagonal must be cleared to get all zeros.
    zero.m[0][0] = zero.m[1][1] = zero.m[2][2] = zero.m[3][3] = 0;
    EXPECT_FALSE(zero.Invert());
    sys::Matrix44 flat = sys::Matrix44::Scaling(1, 0, 1);
    EXPECT_FALSE(flat.Invert());

    // A zero on the diagonal is not singular when a row below can be swapped in.
    sys::Matrix44 swap(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0);
    // This matrix exchanges x and y and is therefore its own inverse. Its first pivot is 0, and
    // the row below supplies a 1.
    sys::Matrix44 inverse = swap;
    ASSERT_TRUE(inverse.Invert());
    ExpectEqualMatrix(inverse, swap, 0);
}

TEST(Matrix44, InvertUndoesAGeneralTransform) {
    // Scaling acts first, then rotation, then translation. The negative factor adds a mirror,
    // giving a determinant of 2 * -3 * 0.5 = -3.
    const sys::Matrix44 m = sys::Matrix44::Multiply(
        sys::Matrix44::Multiply(sys::Matrix44::Scaling(2, -3, 0.5), sys::Matrix44::Rotation(1, 2, 3, 0.7)),
        sys::Matrix44::Translation(100, -20, 7));
    sys::Matrix44 inverse = m;
    ASSERT_TRUE(inverse.Invert());
    // Both orders are checked, because the inverse has to cancel m from either side.
    ExpectEqualMatrix(sys::Matrix44::Multiply(m, inverse), sys::Matrix44(), 1e-12);
    ExpectEqualMatrix(sys::Matrix44::Multiply(inverse, m), sys::Matrix44(), 1e-12);
}

} // namespace
