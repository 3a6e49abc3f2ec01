// Recognition of a pier table from drawing texts: rows by line, cells left to right, the
// name, sizes and notations of a row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/forms/pier_table_rows.h"

namespace nostrel {
namespace {

// Texts of height 100 on one line at y, 600 apart, given right to left so that the sort
// has something to do.
std::vector<TextCell> Row(double y, const std::vector<std::wstring>& texts, double angle = 0) {
    std::vector<TextCell> cells;
    for (std::size_t i = texts.size(); i-- > 0;)
        cells.emplace_back(texts[i], sys::Point2d{600.0 * static_cast<double>(i), y}, angle, 100, 400, 0);
    return cells;
}

TEST(PierTableRows, ARowGivesItsNameSizesAndNotationsAndASingleNumberIsTheDepth) {
    std::vector<TextCell> texts = Row(0, {L"ZD2", L"500", L"C18@150", L"C18@150"});
    const std::vector<TextCell> top = Row(1000, {L"ZD1", L"1200", L"1000", L"600", L"C16@200", L"C16@200", L"C12@150"});
    texts.insert(texts.end(), top.begin(), top.end());
    const std::vector<TextCell> three = Row(-1000, {L"ZD3", L"C18@150", L"C18@150"});
    texts.insert(texts.end(), three.begin(), three.end());
    const std::vector<PierTableRow> rows = RecognisePierRows(texts);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, L"ZD1");
    EXPECT_EQ(rows[0].numbers, (std::array<int, 3>{1200, 1000, 600}));
    for (const auto& s : rows[0].specs) EXPECT_TRUE(IsValidAltSpec(s));
    EXPECT_EQ(FormatPierTableRow(rows[0]), L"ZD1 1200*1000*600 C16@200 C16@200 C12@150");
    EXPECT_EQ(rows[1].name, L"ZD2");
    EXPECT_EQ(rows[1].numbers, (std::array<int, 3>{0, 0, 500}));
    EXPECT_FALSE(IsValidAltSpec(rows[1].specs[2]));
}

TEST(PierTableRows, TextsOffTheLineOrOffHorizontalDoNotJoin) {
    // A text 150 higher (more than its height) starts its own row; a text turned by 2
    // degrees is ignored.
    std::vector<TextCell> texts = Row(0, {L"ZD1", L"1200", L"1000", L"C16@200"});
    texts.emplace_back(L"C20@100", sys::Point2d{3000, 150}, 0, 100, 400, 0);
    texts.emplace_back(L"C22@100", sys::Point2d{3600, 0}, 2 * 3.14159265 / 180, 100, 400, 0);
    const std::vector<PierTableRow> rows = RecognisePierRows(texts);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(IsValidAltSpec(rows[0].specs[1]));
    int value = 0;
    EXPECT_FALSE(TextCell(L"12a", {0, 0}, 0, 100, 300, 0).ParseInt(&value));
    EXPECT_TRUE(TextCell(L"99999999999", {0, 0}, 0, 100, 300, 0).ParseInt(&value));
}

TEST(PierTableRows, CellsInFullWidthOrWithGradeGlyphsReadAsPlainTexts) {
    const std::wstring glyphC{wchar_t(132)};
    const std::vector<TextCell> texts = Row(0, {L"ＺＤ１", L"１２００", L"１０００", L"６００", glyphC + L"16@200",
                                               L"%%13218@200", L"ｃ１２@１５０"});
    const std::vector<PierTableRow> rows = RecognisePierRows(texts);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FormatPierTableRow(rows[0]), L"ZD1 1200*1000*600 C16@200 C18@200 C12@150");
    int value = 0;
    EXPECT_TRUE(TextCell(L"２５０", {0, 0}, 0, 100, 300, 0).ParseInt(&value));
    EXPECT_EQ(value, 250);
}

} // namespace
} // namespace nostrel
