// The slab layout panel's boxes: what a left box takes from a typed text, and what a command
// takes from the other boxes.
#include <gtest/gtest.h>

#include <cwchar>

#include "plugins/gravik/forms/layout_values.h"

namespace gravik {
namespace {

// What the user sees after typing into 板厚 and leaving the box: a text that is no number, or a
// number outside 50 to 1000, is refused (the box keeps what it showed, the message box names
// the field, the text and the range); a number with decimals is taken whole and said. The
// panel reads it by the one rule for typed numbers, its cases tested there: these show that
// the box's range and whole millimetres are the ones it goes by.
TEST(LayoutBoxes, ATypedThicknessIsRefusedOrItsRoundingSaid) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        std::int32_t value;
        const wchar_t* message;
    };
    for (const Case c : {Case{L"abc", false, 0, L"板厚 “abc” 不是数，请输入 50～1000 之间的数"},
                         Case{L"", false, 0, L"板厚 未填写，请输入 50～1000 之间的数"},
                         Case{L"1e9", false, 0, L"板厚 “1e9” 不是数，请输入 50～1000 之间的数"},
                         Case{L"-100", false, 0, L"板厚 -100 不在 50～1000 之间，请重新输入"},
                         Case{L"0", false, 0, L"板厚 0 不在 50～1000 之间，请重新输入"},
                         Case{L"99999", false, 0, L"板厚 99999 不在 50～1000 之间，请重新输入"},
                         Case{L"49", false, 0, L"板厚 49 不在 50～1000 之间，请重新输入"},
                         Case{L"1001", false, 0, L"板厚 1001 不在 50～1000 之间，请重新输入"},
                         Case{L"50", true, 50, L""}, Case{L"1000", true, 1000, L""},
                         Case{L" 130mm", true, 130, L""}, Case{L"１５０", true, 150, L""},
                         Case{L"150.5", true, 151, L"板厚 150.5 已取整为 151"},
                         Case{L"100.499", true, 100, L"板厚 100.499 已取整为 100"}}) {
        const BoxEdit edit = EditThickness(c.typed);
        EXPECT_EQ(edit.taken, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(edit.value, c.value) << c.typed;
        }
        EXPECT_EQ(edit.message, c.message) << c.typed;
    }
}

// 高差 under 9 is read as metres to the millimetre, from 9 on as whole millimetres.
TEST(LayoutBoxes, TheElevationBoxReadsSmallValuesAsMetres) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        std::int32_t value;
        const wchar_t* message;
    };
    for (const Case c : {Case{L"0.45", true, 450, L""}, Case{L"-0.05", true, -50, L""}, Case{L"9", true, 9, L""},
                         Case{L"8.999", true, 8999, L""}, Case{L"-300", true, -300, L""},
                         Case{L"12.5", true, 13, L"高差 12.5 已取整为 13"},
                         Case{L"0.4505", true, 451, L"高差 0.4505 已取 3 位小数为 0.451"},
                         Case{L"", false, 0, L"高差 未填写，请输入 -99999～99999 之间的数"},
                         Case{L"abc", false, 0, L"高差 “abc” 不是数，请输入 -99999～99999 之间的数"},
                         Case{L"100000", false, 0, L"高差 100000 不在 -99999～99999 之间，请重新输入"}}) {
        const BoxEdit edit = EditElevation(c.typed);
        EXPECT_EQ(edit.taken, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(edit.value, c.value) << c.typed;
        }
        EXPECT_EQ(edit.message, c.message) << c.typed;
    }
}

// 长宽: 0 draws a polygon, one number a circle of that diameter, two joined by *, x or X a
// rectangle; what is no such size is refused, never read as a polygon or a circle of its
// first digits; a rounding is said.
TEST(LayoutBoxes, OpeningSizesAreASizeOrRefused) {
    constexpr const wchar_t* kNoSize = L"” 不是尺寸，请输入 0（绘制多边形）、直径，或 宽*高，各在 1～2147483647 之间";
    struct Case {
        const wchar_t* typed;
        bool taken;
        std::int32_t width, height;
        const wchar_t* shown;
        std::wstring message;
    };
    const Case cases[] = {
        {L"600*800", true, 600, 800, L"600*800", L""},
        {L" 600x800 ", true, 600, 800, L"600*800", L""},
        {L"600X800", true, 600, 800, L"600*800", L""},
        {L"600", true, 600, 0, L"600", L""},
        {L"0", true, 0, 0, L"0", L""},
        {L"12", true, 12, 0, L"12", L""},
        {L"60*8", true, 60, 8, L"60*8", L""},
        {L"600mm", true, 600, 0, L"600", L""},
        {L"600.5*800", true, 601, 800, L"601*800", L"长宽 600.5*800 已取整为 601*800"},
        {L"D600", false, 0, 0, L"", std::wstring(L"长宽 “D600") + kNoSize},
        {L"-600", false, 0, 0, L"", std::wstring(L"长宽 “-600") + kNoSize},
        {L"600*0", false, 0, 0, L"", std::wstring(L"长宽 “600*0") + kNoSize},
        {L"600*", false, 0, 0, L"", std::wstring(L"长宽 “600*") + kNoSize},
        {L"600*800*900", false, 0, 0, L"", std::wstring(L"长宽 “600*800*900") + kNoSize},
        {L"", false, 0, 0, L"", std::wstring(L"长宽 “") + kNoSize},
        {L"2147483648", false, 0, 0, L"", std::wstring(L"长宽 “2147483648") + kNoSize},
    };
    for (const Case& c : cases) {
        const OpeningSizeEdit edit = EditOpeningSize(c.typed);
        EXPECT_EQ(edit.taken, c.taken) << c.typed;
        EXPECT_EQ(edit.width, c.width) << c.typed;
        EXPECT_EQ(edit.height, c.height) << c.typed;
        EXPECT_EQ(edit.shown, c.shown) << c.typed;
        EXPECT_EQ(edit.message, c.message) << c.typed;
    }
}

TEST(LayoutBoxes, HeightDeductionIsAWholeNumberOrRefused) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        std::int32_t value;
        const wchar_t* message;
    };
    for (const Case& c : {Case{L"40", true, 40, L""}, Case{L"-10", true, -10, L""},
                          Case{L"30.5", true, 31, L"高度扣减 30.5 已取整为 31"},
                          Case{L"abc", false, 0, L"高度扣减 “abc” 不是数，请输入 -2147483648～2147483647 之间的数"},
                          Case{L"12x", false, 0, L"高度扣减 “12x” 不是数，请输入 -2147483648～2147483647 之间的数"}}) {
        const BoxEdit edit = EditNumber(kHeightDeductionField, c.typed);
        EXPECT_EQ(edit.taken, c.taken) << c.typed;
        EXPECT_EQ(edit.value, c.value) << c.typed;
        EXPECT_EQ(edit.message, c.message) << c.typed;
    }
}

} // namespace
} // namespace gravik
