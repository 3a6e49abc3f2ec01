// Text records built from drawing texts: the corner found from the alignment, the measured
// width, the normalised text and the beam-name flag.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/recognition/cad_text_pick.h"
#include "plugins/korvath/recognition/tests/measuring_editor.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {
namespace {

struct AlignmentCase {
    int code;
    double along;  // of the width
    double across; // of the height
};

class AlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(AlignmentTest, CornerFromTheInsertionPoint) {
    const AlignmentCase& c = GetParam();
    testing::MeasuringEditor view;
    // Four characters of height 300: 840 wide.
    const sys::CadText text(L"2C25", -1, sys::Point2d(1000, 2000), 300, 0, 1.0, c.code);
    const CadTextPick pick = CadTextPick::ForBeamDrawing(text, &view, nullptr);
    EXPECT_NEAR(pick.width, 840, 1e-6);
    EXPECT_NEAR(pick.origin.x, 1000 - c.along * 840, 1e-6);
    EXPECT_NEAR(pick.origin.y, 2000 - c.across * 300, 1e-6);
    EXPECT_NEAR(pick.centre.x, pick.origin.x + 420, 1e-6);
    EXPECT_NEAR(pick.centre.y, pick.origin.y + 150, 1e-6);
    EXPECT_DOUBLE_EQ(pick.band, 2100);
    EXPECT_FALSE(pick.ignored);
}

INSTANTIATE_TEST_SUITE_P(Codes, AlignmentTest,
                         ::testing::Values(AlignmentCase{0, 0, 0}, AlignmentCase{1, 0.48, 0},
                                           AlignmentCase{2, 0.96, 0}, AlignmentCase{3, 0, 0},
                                           AlignmentCase{4, 0, 0.48}, AlignmentCase{5, 0.48, 0.5},
                                           AlignmentCase{6, 0.96, 0.5}, AlignmentCase{8, 0, 1},
                                           AlignmentCase{9, 0.48, 1}, AlignmentCase{10, 0.96, 1},
                                           AlignmentCase{11, 0, 0}));

TEST(CadTextPick, RotatedTextReadsUpward) {
    testing::MeasuringEditor view;
    const sys::CadText text(L"KL1(2)", -1, sys::Point2d(0, 0), 250, std::acos(-1.0) / 2, 1.0, 0);
    const CadTextPick pick = CadTextPick::ForBeamDrawing(text, &view, nullptr);
    EXPECT_NEAR(pick.direction.x, 0, 1e-12);
    EXPECT_NEAR(pick.direction.y, 1, 1e-12);
    EXPECT_NEAR(pick.centre.x, -125, 1e-6);
    EXPECT_TRUE(pick.ignored);
}

TEST(CadTextPick, WithoutAViewTheWidthIsZero) {
    const sys::CadText text(L"2C25", -1, sys::Point2d(10, 20), 300, 0, 1.0, 2);
    const CadTextPick pick(text, nullptr, nullptr);
    EXPECT_EQ(pick.width, 0);
    EXPECT_EQ(pick.origin, sys::Point2d(10, 20));
    EXPECT_EQ(pick.entity, &text);
}

TEST(CadTextPick, LongTextsAreCut) {
    const std::wstring longText(400, L'C');
    const sys::CadText text(longText.c_str(), -1, sys::Point2d(0, 0), 300, 0, 1.0, 0);
    const CadTextPick pick(text, nullptr, nullptr);
    EXPECT_LE(pick.text.size(), 255u);
}

} // namespace
} // namespace korvath
