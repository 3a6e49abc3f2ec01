// The slab layout panel's boxes: what a left box shows after an edit, and what a command
// takes from a box.
#include <gtest/gtest.h>

#include <cwchar>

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

// What the user sees after typing into 板厚 (the box showed 120) and what the slab drawn next
// is made with: text that is no number is refused with a message box and 120 stays; a number
// outside 50 to 1000 becomes the 100 the box always put there, said on the prompt line.
TEST(LayoutBoxes, ATypedThicknessIsRefusedOrItsReplacementSaid) {
    struct Case {
        const wchar_t* typed;
        bool refused;
        std::int32_t value;
        const wchar_t* note;
    };
    const wchar_t* const refusal = L"板厚只接受 50～1000 之间的数（毫米）：";
    for (const Case c : {Case{L"abc", true, 120, refusal}, Case{L"-100", false, 100, L"板厚 -100 不在 50～1000 之间，已取 100"},
                         Case{L"0", false, 100, L"板厚 0 不在 50～1000 之间，已取 100"},
                         Case{L"99999999999", false, 100, L"板厚 99999999999 不在 50～1000 之间，已取 100"},
                         Case{L"", true, 120, refusal}, Case{L"1e9", true, 120, refusal},
                         Case{L"１５０", false, 150, L""}, Case{L" 130mm", false, 130, L""},
                         Case{L"150", false, 150, L""}, Case{L"12x", true, 120, refusal},
                         Case{L"1200", false, 100, L"板厚 1200 不在 50～1000 之间，已取 100"},
                         Case{L"1000", false, 1000, L""}}) {
        const ThicknessEdit edit = EditThickness(c.typed, 120);
        EXPECT_EQ(edit.refused, c.refused) << c.typed;
        EXPECT_EQ(edit.value, c.value) << c.typed;
        EXPECT_EQ(edit.note.substr(0, std::wcslen(c.note)), c.note) << c.typed;
        EXPECT_EQ(edit.note.empty(), *c.note == 0) << c.typed;
    }
    EXPECT_EQ(EditThickness(L"abc", 120).note, L"板厚只接受 50～1000 之间的数（毫米）：“abc”不能采用，板厚仍为 120");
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
