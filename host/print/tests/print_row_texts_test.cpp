#include "host/print/print_row_texts.h"

#include <gtest/gtest.h>

namespace host::print {
namespace {

TEST(PrintRowTexts, PiecesAndTotalBars) {
    struct Case {
        int count, sets, pieces;
        const wchar_t* pieceText;
        const wchar_t* total;
    };
    const Case cases[] = {
        {4, 1, 1, L"", L"4"},
        {4, 2, 3, L"4*2*3", L"4*6"},
        {4, 1, 3, L"4*3", L"12"},
        {4, 2, 1, L"", L"4*2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PiecesText(c.count, c.sets, c.pieces), c.pieceText);
        EXPECT_EQ(TotalBarsText(c.count, c.sets, c.pieces), c.total);
    }
}

TEST(PrintRowTexts, WeightOfBarsAndPieces) {
    EXPECT_EQ(RowWeightText(25, 6000, 4, 1, 3), L"277.650");
    EXPECT_EQ(RowWeightText(25, 6000, 4, 2, 3), L"555.300");
    EXPECT_EQ(RowWeightText(12.5, 1000, 1, 0, 1), L"0.964");
    EXPECT_EQ(RowWeightText(25, 0, 4, 1, 3), L"");
}

TEST(PrintRowTexts, RowHeights) {
    const int asked[][2] = {{30, 50}, {37, 50}, {40, 50}, {45, 53}, {60, 68}};
    for (const auto& a : asked) EXPECT_EQ(SketchRowHeight(a[0]), a[1]) << a[0];
    EXPECT_EQ(LayoutRowHeight(50), 100);
    EXPECT_EQ(LayoutRowHeight(600), 400);
    EXPECT_EQ(LayoutRowHeight(250.6), 251);
}

TEST(PrintRowTexts, MemberHeaders) {
    struct Case {
        const wchar_t* name;
        const wchar_t* slab;
        const wchar_t* label;
        const wchar_t* category;
        int pieces;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"板", L"底筋", L"B1", L"", 2, L"底筋  B1(2个)"},
        {L"柱", L"", L"KZ1", L"插筋", 1, L"KZ1 插筋"},
        {L"梁:框架梁", L"", L"KL1", L"&01A加腋筋", 3, L"框架梁 加腋筋"},
        {nullptr, L"", L"KL1", L"&01A加腋筋", 1, L" 加腋筋"},
        {L"梁", L"", L"", L"", 1, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberHeaderText(c.name, c.slab, c.label, c.category, c.pieces), c.text);
}

// A stored row's diameter cell takes a grade and diameter, a grade letter, or a diameter by the
// rule for typed numbers, 1 to 99: a text that is no number (even one that begins with
// digits) or a diameter outside is refused naming 直径, the text and the range, keeping the
// row's; a fraction is rounded and said.
TEST(PrintRowTexts, StoredDiameterEdits) {
    const sys::GradeDiameter start(2, 12);
    struct Case {
        const wchar_t* text;
        bool accepted;
        int grade, diameter;
        const wchar_t* said;
    };
    const Case cases[] = {
        {L"c", true, 3, 12, L""},
        {L"C", true, 3, 12, L""},
        {L"25", true, 2, 25, L""},
        {L"24.6", true, 2, 25, L"直径 24.6 已取整为 25"},
        {L"0", false, 2, 12, L"直径 0 不在 1～99 之间，请重新输入"},
        {L"120", false, 2, 12, L"直径 120 不在 1～99 之间，请重新输入"},
        {L"k", false, 2, 12, L"直径 “k” 不是数，请输入 1～99 之间的数"},
        {L"", false, 2, 12, L"直径 未填写，请输入 1～99 之间的数"},
        {L"x5", false, 2, 12, L"直径 “x5” 不是数，请输入 1～99 之间的数"},
        {L"25x", false, 2, 12, L"直径 “25x” 不是数，请输入 1～99 之间的数"},
    };
    for (const auto& c : cases) {
        sys::GradeDiameter v = start;
        std::wstring said = L"left over";
        EXPECT_EQ(EditStoredGradeDiameter(c.text, v, said), c.accepted) << c.text;
        EXPECT_EQ(v.grade, c.grade) << c.text;
        EXPECT_EQ(v.diameter, c.diameter) << c.text;
        EXPECT_EQ(said, c.said) << c.text;
    }
}

// A stored row's count, 1 to what it holds (2147483647), by the rule for typed numbers: a text
// that is no number or a count outside is refused naming 根*件, keeping the row's, instead of
// being refused without a word; a fraction is rounded and said.
TEST(PrintRowTexts, StoredCountEdits) {
    struct Case {
        const wchar_t* text;
        bool accepted;
        int count;
        const wchar_t* said;
    };
    const Case cases[] = {
        {L"12", true, 12, L""},
        {L"2147483647", true, 2147483647, L""},
        {L"2.5", true, 3, L"根*件 2.5 已取整为 3"},
        {L"0", false, 7, L"根*件 0 不在 1～2147483647 之间，请重新输入"},
        {L"-3", false, 7, L"根*件 -3 不在 1～2147483647 之间，请重新输入"},
        {L"2147483648", false, 7, L"根*件 2147483648 不在 1～2147483647 之间，请重新输入"},
        {L"3x", false, 7, L"根*件 “3x” 不是数，请输入 1～2147483647 之间的数"},
        {L"abc", false, 7, L"根*件 “abc” 不是数，请输入 1～2147483647 之间的数"},
    };
    for (const auto& c : cases) {
        int count = 7;
        std::wstring said;
        EXPECT_EQ(EditStoredCount(c.text, count, said), c.accepted) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(said, c.said) << c.text;
    }
}

} // namespace
} // namespace host::print
