// Breaking a bar group: where the typed lap lies at the cut, the stagger of a split group's
// second line, and the fitting of the last stock piece.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/bar_group_breaks.h"

namespace gravik {
namespace {

struct LapCase {
    const wchar_t* text;
    int lap;
    int mode;
    int firstEnd;    // the first half's bars run past the point by this
    int secondStart; // the second half's bars start this far before (negative) the point
};

TEST(BarGroupBreak, TheTypedLapLiesAfterBeforeOrAroundThePoint) {
    const LapCase cases[] = {
        {L"500", 500, 1, 500, 0},
        {L"-500", 500, 0, 0, -500},
        {L"+500", 500, 2, 250, -250},
        {L"40*d", 400, 1, 400, 0},
        {nullptr, 0, 1, 0, 0},
        {L"", 0, 1, 0, 0},
        {L"abc(", 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const BreakOverlap o = ReadBreakOverlap(c.text, 10);
        const std::wstring shown = c.text ? c.text : L"(none)";
        EXPECT_EQ(o.lap, c.lap) << ::testing::PrintToString(shown);
        EXPECT_EQ(o.mode, c.mode) << ::testing::PrintToString(shown);
        const CutExtensions e = LapExtensionsAtCut(o);
        EXPECT_EQ(e.firstEnd, c.firstEnd) << ::testing::PrintToString(shown);
        EXPECT_EQ(e.secondStart, c.secondStart) << ::testing::PrintToString(shown);
        // The two halves overlap by exactly the lap.
        EXPECT_EQ(e.firstEnd - e.secondStart, c.lap) << ::testing::PrintToString(shown);
    }
}

TEST(BarGroupBreak, ASplitGroupsSecondLineIsStaggered) {
    EXPECT_EQ(SecondLineStagger(800), 1040);
    EXPECT_EQ(SecondLineStagger(500), 1000) << "the least stagger";
    EXPECT_EQ(SecondLineStagger(0), 1000);
    EXPECT_EQ(SecondLineStagger(1000), 1300);
}

TEST(BarGroupBreak, TheLastPieceIsFittedAndCutAtTheStock) {
    const auto pieces = [] {
        return std::vector<BarPiece>{{0, 500, 9000, 0, false}, {0, 500, 2000, 700, false}};
    };
    auto fitted = pieces();
    FitLastPiece(fitted, 12000, 9000, false);
    ASSERT_EQ(fitted.size(), 2u);
    EXPECT_EQ(fitted[1].length, 3500);
    EXPECT_EQ(fitted[1].length2, 700) << "kept without clear";

    auto cut = pieces();
    FitLastPiece(cut, 19000, 9000, true);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[1].length, 9000);
    EXPECT_EQ(cut[1].length2, 0);
    EXPECT_EQ(cut[2].length, 2000);
    EXPECT_EQ(cut[2].lapLength, 500);

    // Just below stock + 30 stays one piece.
    auto near = pieces();
    FitLastPiece(near, 10500 + 7029, 9000, false);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[1].length, 9029);

    std::vector<BarPiece> none;
    FitLastPiece(none, 5000, 9000, false);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace gravik
