#include "host/print/drawing_print_layout.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace host::print {
namespace {

TEST(DrawingPrintCopies, ZeroNonNumberAndAboveHundredAreRefused) {
    struct Case {
        const wchar_t* text;
        const wchar_t* message;
    } cases[] = {{L"0", L"份数不能为0"},       {L"-3", L"份数不能为0"},        {L"abc", L"份数不能为0"},
                 {nullptr, L"份数不能为0"},    {L"101", L"份数不能大于100"}, {L"99999999999999999999", L"份数不能大于100"},
                 {L"1", nullptr},              {L"100", nullptr}};
    for (const Case& c : cases) {
        const wchar_t* got = DrawingCopiesMessage(c.text);
        if (!c.message)
            EXPECT_EQ(got, nullptr) << (c.text ? c.text : L"(null)");
        else
            EXPECT_TRUE(got && std::wcscmp(got, c.message) == 0) << (c.text ? c.text : L"(null)");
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
