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

TEST(PrintRowTexts, StoredDiameterEdits) {
    const sys::GradeDiameter start(2, 12);
    struct Case {
        const wchar_t* text;
        bool accepted;
        int grade, diameter;
    };
    const Case cases[] = {
        {L"c", true, 3, 12},    {L"C", true, 3, 12},  {L"25", true, 2, 25}, {L"0", false, 2, 12},
        {L"120", false, 2, 12}, {L"k", false, 2, 12}, {L"", false, 2, 12},  {L"x5", false, 2, 12},
    };
    for (const auto& c : cases) {
        sys::GradeDiameter v = start;
        EXPECT_EQ(EditStoredGradeDiameter(c.text, v), c.accepted) << static_cast<const void*>(c.text);
        EXPECT_EQ(v.grade, c.grade);
        EXPECT_EQ(v.diameter, c.diameter);
    }
}

TEST(PrintRowTexts, StoredCountEdits) {
    int count = 7;
    EXPECT_FALSE(EditStoredCount(L"0", count));
    EXPECT_FALSE(EditStoredCount(L"-3", count));
    EXPECT_FALSE(EditStoredCount(L"3x", count));
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(EditStoredCount(L"12", count));
    EXPECT_EQ(count, 12);
}

} // namespace
} // namespace host::print
