// Text records built from drawing texts: the corner found from the alignment, the measured
// width, the normalised text and the beam-name flag.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/tests/measuring_editor.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {
namespace {

// Builds CadTextPick records in two ways: from a sys::CadText, with a MeasuringEditor supplying
// the width, or by hand through Placed. The first tests check how the lower-left corner is worked
// back from the insertion point and how direction and centre follow from it. The later ones use
// placed records to ask how two texts lie to each other and what numbers and axis letters a text
// holds.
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
    // For code 1 the corner lies 0.48 * 840 = 403.2 before the insertion point, at x = 596.8. The
    // centre is then half the full width from that corner, at 1016.8, and not back at the
    // insertion point.
    const CadTextPick pick = CadTextPick::ForBeamDrawing(text, &view, nullptr);
    EXPECT_NEAR(pick.width, 840, 1e-6);
    EXPECT_NEAR(pick.origin.x, 1000 - c.along * 840, 1e-6);
    EXPECT_NEAR(pick.origin.y, 2000 - c.across * 300, 1e-6);
    EXPECT_NEAR(pick.centre.x, pick.origin.x + 420, 1e-6);
    EXPECT_NEAR(pick.centre.y, pick.origin.y + 150, 1e-6);
    EXPECT_DOUBLE_EQ(pick.band, 2100);
    EXPECT_FALSE(pick.ignored);
}

// Along the text the steps are 0.48 and 0.96 of the width, not a half and the whole. Across it,
// code 4 steps 0.48 of the height (144) while 5 and 6 step 0.5 (150). Codes 3 and 11 leave the
// corner at the insertion point, as 0 does.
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
    // The letters rise to the left of an upward baseline, so the centre is half the height of 250
    // on the negative side.
    EXPECT_NEAR(pick.centre.x, -125, 1e-6);
    EXPECT_TRUE(pick.ignored);
}

TEST(CadTextPick, WithoutAViewTheWidthIsZero) {
    // Code 2 would move the corner back by 0.96 of the width, but with a width of 0 it stays at
    // the insertion point.
    const sys::CadText text(L"2C25", -1, sys::Point2d(10, 20), 300, 0, 1.0, 2);
    const CadTextPick pick(text, nullptr, nullptr);
    EXPECT_EQ(pick.width, 0);
    EXPECT_EQ(pick.origin, sys::Point2d(10, 20));
    // The record points at the drawing's text itself, so that text must outlive any use of the
    // pointer.
    EXPECT_EQ(pick.entity, &text);
}

TEST(CadTextPick, LongTextsAreCut) {
    const std::wstring longText(400, L'C');
    const sys::CadText text(longText.c_str(), -1, sys::Point2d(0, 0), 300, 0, 1.0, 0);
    const CadTextPick pick(text, nullptr, nullptr);
    EXPECT_LE(pick.text.size(), 255u);
}

// A record placed by hand: corner, rotation, height and width.
CadTextPick Placed(double x, double y, double rotation, double height, double width, const wchar_t* text = L"")
{
    // Only geometry and text are set here. Unlike TextAt, this helper gives the record no band and
    // no name flag.
    CadTextPick pick;
    pick.Place(sys::Point2d(x, y), rotation, height, width);
    pick.text = text;
    return pick;
}

TEST(CadTextPick, StackedLinesAreParallelAndAtMostOneLineApart)
{
    const CadTextPick a = Placed(0, 0, 0, 300, 1000);
    EXPECT_TRUE(a.IsStackedWith(Placed(0, 250, 0, 300, 1000)));
    EXPECT_TRUE(Placed(0, 250, 0, 300, 1000).IsStackedWith(a));
    EXPECT_FALSE(a.IsStackedWith(Placed(0, 350, 0, 300, 1000)));
    // Turned by half a turn about (1000, 300), this text covers the same rectangle as a, so only
    // its direction can make the answer false.
    EXPECT_FALSE(a.IsStackedWith(Placed(1000, 300, std::acos(-1.0), 300, 1000))) << "antiparallel";
}

TEST(CadTextPick, OverlapAlongTheDirection)
{
    const CadTextPick a = Placed(0, 0, 0, 300, 1000);
    EXPECT_TRUE(a.OverlapsAlong(Placed(0, 500, 0, 300, 1000))) << "equal centres: the whole width";
    // The share of the width in common decides, with the limit between 5 and 15 percent. The 500
    // across the text plays no part.
    EXPECT_TRUE(a.OverlapsAlong(Placed(850, 500, 0, 300, 1000))) << "150 of 1000";
    EXPECT_FALSE(a.OverlapsAlong(Placed(950, 500, 0, 300, 1000))) << "50 of 1000";
    EXPECT_FALSE(a.OverlapsAlong(Placed(1200, 500, 0, 300, 1000)));
}

TEST(CadTextPick, LeadingNumbersAndAxisLetters)
{
    // The 7 already in the list shows that numbers are appended and the caller's entries kept.
    std::vector<int> numbers{7};
    EXPECT_TRUE(Placed(0, 0, 0, 300, 1000, L"12x300").LeadingNumbers(&numbers));
    EXPECT_EQ(numbers, (std::vector<int>{7, 12, 300}));
    numbers.clear();
    EXPECT_FALSE(Placed(0, 0, 0, 300, 1000, L"C12").LeadingNumbers(&numbers));
    EXPECT_FALSE(Placed(0, 0, 0, 300, 1000, L"").LeadingNumbers(&numbers));
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(Placed(0, 0, 0, 300, 1000, L"99999999999999").LeadingNumbers(&numbers));
    EXPECT_EQ(numbers, (std::vector<int>{INT_MAX})) << "held within int";
    struct Case {
        const wchar_t* text;
        int letters;
    };
    // The result is a bit set, 1 for X and 2 for Y, so both give 3 with or without a sign between
    // them. A small x counts as well.
    for (const Case& c : {Case{L"X&Y", 3}, Case{L"Y", 2}, Case{L"XY", 3}, Case{L"X", 1}, Case{L"x12", 1}, Case{L"", 0}})
        EXPECT_EQ(Placed(0, 0, 0, 300, 1000, c.text).AxisLetters(), c.letters) << c.text;
}

} // namespace
} // namespace korvath
