// The slab layout panel's boxes: what a left box shows after an edit, and what a command
// takes from a box.
#include <gtest/gtest.h>

#include "plugins/gravik/forms/layout_values.h"

namespace gravik {
namespace {

TEST(LayoutBoxes, TheThicknessBoxKeeps50To1000AndRoundsBy0501) {
    struct Case {
        const wchar_t* typed;
        std::int32_t shown;
    };
    for (const Case c : {Case{L"30", 100}, Case{L"1200", 100}, Case{L"100.499", 101}, Case{L"100.498", 100},
                         Case{L"50", 50}, Case{L"1000", 1000}, Case{L"49.9", 100}, Case{L"abc", 100},
                         Case{L" 120mm", 120}}) {
        EXPECT_EQ(CorrectedThickness(c.typed), c.shown) << c.typed;
    }
}

TEST(LayoutBoxes, TheElevationBoxReadsSmallValuesAsMetres) {
    struct Case {
        const wchar_t* typed;
        std::int32_t shown;
    };
    for (const Case c : {Case{L"0.45", 450}, Case{L"-0.05", -50}, Case{L"9", 9}, Case{L"12.5", 13},
                         Case{L"8.999", 8999}, Case{L"-300", -300}, Case{L"", 0}}) {
        EXPECT_EQ(CorrectedElevation(c.typed), c.shown) << c.typed;
    }
}

TEST(LayoutBoxes, CommandsTakeTheLeadingNumberTruncated) {
    EXPECT_EQ(TruncatedBoxValue(L"120.9"), 120);
    EXPECT_EQ(TruncatedBoxValue(L"-30.7x"), -30);
    EXPECT_EQ(TruncatedBoxValue(L"x12"), 0);
    EXPECT_DOUBLE_EQ(ParseLeadingNumber(L"  +2.5e3"), 2.5);
}

} // namespace
} // namespace gravik
