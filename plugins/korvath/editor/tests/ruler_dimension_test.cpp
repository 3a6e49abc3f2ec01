// The free ruler: its dimension from the placement, typed lengths, readable text angles.
#include "plugins/korvath/editor/ruler_dimension.h"

#include <cmath>

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Checks the ruler geometry on plain points. With a level base line, a placement between the ends
// gives a horizontal dimension on either side of it, and one beyond the end at x 3000 a vertical
// one. A point on a sloping line gives the aligned dimension.
TEST(RulerDimension, PlacementChoosesTheDimension) {
    const sys::Point2d s(0, 0);
    const sys::Point2d t(2500, 0);
    EXPECT_EQ(ChooseRulerDimension(s, t, {1000, -300}), RulerDimension::Horizontal);
    EXPECT_EQ(ChooseRulerDimension(s, t, {1000, 300}), RulerDimension::Horizontal);
    EXPECT_EQ(ChooseRulerDimension(s, t, {3000, 0}), RulerDimension::Vertical);
    EXPECT_EQ(ChooseRulerDimension({0, 0}, {1000, 1000}, {500, 500}), RulerDimension::Aligned);
}

TEST(RulerDimension, TypedLengths) {
    const sys::Point2d p(1000, -300);
    sys::Point2d s(0, 0);
    sys::Point2d t(2500, 0);
    EXPECT_EQ(ApplyRulerLength(s, t, p, 0), RulerTextEdit::Remove);
    // 2501 differs from the measured 2500 by 1, which counts as no edit.
    EXPECT_EQ(ApplyRulerLength(s, t, p, 2501), RulerTextEdit::Unchanged);
    EXPECT_EQ(ApplyRulerLength(s, t, p, -2000), RulerTextEdit::Moved);
    EXPECT_DOUBLE_EQ(s.x, 500); // the start moves 500 towards the end
    EXPECT_DOUBLE_EQ(t.x, 2500);
    // The sign picks the end that moves: negative the start, positive the end. This call builds on
    // the one before, which left 500 to 2500, so growing from 2000 to 3000 carries the end to
    // 3500.
    EXPECT_EQ(ApplyRulerLength(s, t, p, 3000), RulerTextEdit::Moved);
    EXPECT_DOUBLE_EQ(s.x, 500);
    EXPECT_DOUBLE_EQ(t.x, 3500);
}

TEST(RulerDimension, ReadableAngles) {
    sys::Point2d n;
    EXPECT_NEAR(ReadableTextAngle({0, 0}, {10, 0}, &n), 0.0, 1e-6);
    EXPECT_NEAR(n.y, -1.0, 1e-12);
    EXPECT_NEAR(ReadableTextAngle({10, 0}, {0, 0}, &n), 0.0, 1e-6); // flipped
    // The text angle is turned to stay readable but the normal is not: it follows the drawn
    // direction, so swapping the ends flips its sign.
    EXPECT_NEAR(n.y, 1.0, 1e-12);
    EXPECT_NEAR(ReadableTextAngle({0, 0}, {0, 10}), M_PI / 2, 1e-6);
    EXPECT_NEAR(ReadableTextAngle({0, 10}, {0, 0}), M_PI / 2, 1e-6);
}

} // namespace
} // namespace korvath
