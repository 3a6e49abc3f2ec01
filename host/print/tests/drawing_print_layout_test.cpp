#include "host/print/drawing_print_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace host::print {
namespace {

// 份数 is the whole number at the start of its text (0 without one): 0 or less is refused
// with "份数不能为0", more than 100 with "份数不能大于100"; nothing else is said.
TEST(DrawingPrintCopies, TheLeadingWholeNumberFromOneToHundred) {
    struct Case {
        const wchar_t* text;
        int copies; // 0: refused
        const wchar_t* refusal;
    } cases[] = {
        {L"1", 1, L""},
        {L"100", 100, L""},
        {L" 7 ", 7, L""},
        {L"2.5", 2, L""},
        {L"99.5", 99, L""},
        {L"3x", 3, L""},
        {L"12ab", 12, L""},
        {L"0", 0, L"份数不能为0"},
        {L"-3", 0, L"份数不能为0"},
        {L"0.4", 0, L"份数不能为0"},
        {L"abc", 0, L"份数不能为0"},
        {L"两", 0, L"份数不能为0"},
        {L"", 0, L"份数不能为0"},
        {nullptr, 0, L"份数不能为0"},
        {L"101", 0, L"份数不能大于100"},
        {L"100.4", 100, L""},
        {L"99999999999999999999", 0, L"份数不能大于100"},
    };
    for (const Case& c : cases) {
        const JobCopies got = DrawingJobCopies(c.text);
        const std::wstring shown = c.text ? c.text : L"(null)";
        EXPECT_EQ(got.copies, c.copies) << shown;
        EXPECT_EQ(std::wstring(got.refusal), c.refusal) << shown;
    }
}

TEST(DrawingPrintPage, JoinedSheetsAndSeparators) {
    const JoinedPage two = PageSizeMm(0, 0, 1); // A4, 横向, 2张横拼
    EXPECT_EQ(two.width, 594);
    EXPECT_EQ(two.height, 210);
    EXPECT_EQ(PreviewColumnSeparators(two), std::vector<int>{297});
    EXPECT_TRUE(PreviewRowSeparators(two).empty());
    const JoinedPage four = PageSizeMm(1, 1, 5); // A3, 纵向, 4张
    EXPECT_EQ(four.width, 594);
    EXPECT_EQ(four.height, 840);
    EXPECT_EQ(PreviewColumnSeparators(four).size() + PreviewRowSeparators(four).size(), 2u);
    const JoinedPage one = PageSizeMm(0, 1, 0);
    EXPECT_EQ(one.width, 210);
    EXPECT_EQ(one.height, 297);
}

TEST(DrawingPrintTiles, TwoColumnsOverlapAndFourTilesInOrder) {
    double s = 0;
    // A landscape A4 page at 100 dpi: 1169 × 827 px, an overlap of 19 px.
    const auto two = BuildPrintTiles(1169, 827, 100, 1, 0, 0, 20000, 5000, &s);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_DOUBLE_EQ(s, std::min((2 * 1169 - 38) / 20000.0, 827 / 5000.0));
    EXPECT_GT(two[0].x1, two[1].x0); // the halves overlap
    EXPECT_DOUBLE_EQ(two[0].x1 - 10000, 10000 - two[1].x0);
    EXPECT_EQ(two[1].x, 0);
    const auto four = BuildPrintTiles(1169, 827, 100, 5, 0, 0, 20000, 14000, &s);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].x0, 0);
    EXPECT_EQ(four[3].x1, 20000);
    EXPECT_EQ(four[3].y1, 14000);
    // Three columns for a range narrow enough for one sheet: the single tile.
    const auto narrow = BuildPrintTiles(1169, 827, 100, 3, 0, 0, 1000, 5000, &s);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].width, 1169);
    EXPECT_TRUE(BuildPrintTiles(1169, 827, 100, 1, 0, 0, 0, 0, &s).empty());
}

} // namespace
} // namespace host::print
