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

// A stored row's diameter cell takes a grade and diameter, a grade letter a to j, or else the
// whole number at the start of the text as the diameter, 1 to 99; anything else is refused
// without a word, keeping the row's.
TEST(PrintRowTexts, StoredDiameterEdits) {
    const sys::GradeDiameter start(2, 12);
    struct Case {
        const wchar_t* text;
        bool accepted;
        int grade, diameter;
    };
    const Case cases[] = {
        {L"c", true, 3, 12},    {L"C", true, 3, 12},    {L"C25", true, 3, 25}, {L"25", true, 2, 25},
        {L"24.6", true, 2, 24}, {L"25x", true, 2, 25},  {L" 8", true, 2, 8},   {L"0", false, 2, 12},
        {L"120", false, 2, 12}, {L"k", false, 2, 12},   {L"", false, 2, 12},   {L"x5", false, 2, 12},
        {L"-5", false, 2, 12},
    };
    for (const auto& c : cases) {
        sys::GradeDiameter v = start;
        EXPECT_EQ(EditStoredGradeDiameter(c.text, v), c.accepted) << c.text;
        EXPECT_EQ(v.grade, c.grade) << c.text;
        EXPECT_EQ(v.diameter, c.diameter) << c.text;
    }
}

// A stored row's count: the whole number at the start of the text, at least 1; anything else
// refused without a word, keeping the row's. The count is an int: one beyond would wrap, and
// is refused too.
TEST(PrintRowTexts, StoredCountEdits) {
    struct Case {
        const wchar_t* text;
        bool accepted;
        int count;
    };
    const Case cases[] = {
        {L"12", true, 12},          {L"2147483647", true, 2147483647}, {L"2.5", true, 2},
        {L"3x", true, 3},           {L"0", false, 7},                  {L"-3", false, 7},
        {L"2147483648", false, 7},  {L"abc", false, 7},                {L"", false, 7},
    };
    for (const auto& c : cases) {
        int count = 7;
        EXPECT_EQ(EditStoredCount(c.text, count), c.accepted) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
    }
}

} // namespace
} // namespace host::print
