// A floor's bottom-bar table as a grid model: its sizes and headers, the appending row,
// labels upper-cased, notations kept only with a bar spec, and rows added once.
#include <gtest/gtest.h>

#include <string>

#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/settings/slab_floor_settings.h"

namespace gravik {
namespace {

using LCSet_Ban::DJ_Table;

// The buffer starts zeroed, so a cell for which GetCellText writes nothing reads as an empty
// string.
std::wstring Cell(DJ_Table& t, int column, int row) {
    wchar_t buffer[256] = {};
    t.GetCellText(column, row, buffer);
    return buffer;
}
// The length is passed separately and leaves out the terminator.
bool Set(DJ_Table& t, int column, int row, const std::wstring& text) {
    return t.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
}

// Index -1 addresses the headings: row -1 holds the column titles, column -1 the row numbers,
// counted from 1. One stored row gives a row count of 2, because the grid shows an empty row after
// the last one for typing. The number column shares the label font.
TEST(BottomBarTable, SizesHeadersAndTheAppendingRow) {
    DJ_Table t;
    t.rows = {{L"B1", L"C8@200"}};
    t.labelFont = 3;
    t.notationFont = 4;
    EXPECT_EQ(t.GetColumnCount(), 2);
    EXPECT_EQ(t.GetRowCount(), 2);
    EXPECT_EQ(t.GetColumnWidth(-1), 42);
    EXPECT_EQ(t.GetColumnWidth(0), 70);
    EXPECT_EQ(t.GetColumnWidth(1), 180);
    EXPECT_EQ(t.GetRowHeight(-1), 25);
    EXPECT_EQ(Cell(t, 0, -1), L"编号");
    EXPECT_EQ(Cell(t, 1, -1), L"配筋");
    EXPECT_EQ(Cell(t, -1, 0), L"1");
    EXPECT_EQ(Cell(t, 1, 0), L"C8@200");
    EXPECT_EQ(Cell(t, 0, 1), L"") << "the appending row is empty";
    EXPECT_EQ(t.GetCellFont(1, 0), 4);
    EXPECT_EQ(t.GetCellFont(0, 0), 3);
    EXPECT_EQ(t.GetCellFont(-1, 0), 3);
}

// Each edit goes to the row index equal to the current number of rows, which is the appending row.
// The column not typed gets a default: a label alone brings C8@200, a notation alone brings the
// label Bx. Empty text adds a row here too, whereas an existing row refuses an empty label.
TEST(BottomBarTable, TypingIntoTheAppendingRowAddsARow) {
    DJ_Table t;
    EXPECT_TRUE(Set(t, 0, 0, L"B7"));
    EXPECT_TRUE(Set(t, 1, 1, L"C10@150"));
    EXPECT_TRUE(Set(t, 0, 2, L""));
    ASSERT_EQ(t.rows.size(), 3U);
    EXPECT_EQ(t.rows[0], (std::pair<std::wstring, std::wstring>{L"B7", L"C8@200"}));
    EXPECT_EQ(t.rows[1], (std::pair<std::wstring, std::wstring>{L"Bx", L"C10@150"}));
    EXPECT_EQ(t.rows[2].second, L"C8@200");
    // An unknown column is reported as accepted but stores nothing.
    EXPECT_TRUE(Set(t, 2, 3, L"x"));
    EXPECT_EQ(t.rows.size(), 3U) << "no third column";
}

TEST(BottomBarTable, EditsOfExistingRows) {
    struct Case {
        int column;
        const wchar_t* typed;
        bool accepted;
        const wchar_t* label;
        const wchar_t* notation;
    };
    // A refused edit must leave the row as it was. Accepted notations are stored in normal form
    // rather than as typed: the parentheses of C10@200(1200,900) turn into commas, the lower-case
    // c is raised, and a trailing blank counts as a separator with a length of 0 after it.
    const Case cases[] = {
        {0, L"b2", true, L"B2", L"C8@200"},
        {0, L"", false, L"B1", L"C8@200"},
        {1, L"C8@200,C10@150", true, L"B1", L"C8@200,C10@150"},
        {1, L"双向", false, L"B1", L"C8@200"},
        {1, L"C8@200,1500", true, L"B1", L"C8@200,1500"},
        {1, L"C8@200 ", true, L"B1", L"C8@200,0"},
        {1, L"c8@200", true, L"B1", L"C8@200"},
        {1, L"C10@200(1200,900)", true, L"B1", L"C10@200,1200,900"},
        {2, L"x", true, L"B1", L"C8@200"},
    };
    // Each case gets a fresh table, so no edit builds on an earlier one.
    for (const Case& c : cases) {
        DJ_Table t;
        t.rows = {{L"B1", L"C8@200"}};
        EXPECT_EQ(Set(t, c.column, 0, c.typed), c.accepted) << c.typed;
        EXPECT_EQ(t.rows[0].first, c.label) << c.typed;
        EXPECT_EQ(t.rows[0].second, c.notation) << c.typed;
    }
}

// A row counts as present when label and notation both match, the label after upper-casing: b1
// finds B1, while B1 with C10@200 is a new row. An empty pair is added like any other.
TEST(BottomBarTable, RowsAreAddedOnceAndRemoved) {
    DJ_Table t;
    t.rows = {{L"B1", L"C8@200"}};
    t.AddRowIfAbsent(L"b1", L"C8@200");
    EXPECT_EQ(t.rows.size(), 1U);
    t.AddRowIfAbsent(L"B1", L"C10@200");
    ASSERT_EQ(t.rows.size(), 2U);
    t.AddRowIfAbsent(L"", L"");
    EXPECT_EQ(t.rows.size(), 3U);
    // Removing row 0 moves the C10@200 row up into its place.
    t.RemoveRow(0);
    EXPECT_EQ(t.rows[0].second, L"C10@200");
    SlabFloorSettings copy;
    copy.BottomBars = t;
    EXPECT_EQ(copy.BottomBars.rows, t.rows);
}

TEST(SlabTexts, UpperCaseAndSpecPairs) {
    EXPECT_EQ(ToUpperAscii(L"b1a板z"), L"B1A板Z");
    std::wstring first, second;
    // With a single spec the result is false, yet the first output is still filled.
    EXPECT_FALSE(ParseTwoSpacingSpecs(L"C8@200", first, second));
    EXPECT_EQ(first, L"C8@200");
    EXPECT_TRUE(ParseTwoSpacingSpecs(L"X:c8@200 Y:C10@150", first, second));
    EXPECT_EQ(second, L"C10@150");
    sys::RebarAltSpacingSpec spec;
    // Odd starting values show which outputs the parser touches: left stays 7 when no lengths
    // follow, and its later 0 must have been written by the parser.
    int left = 7, right = 9;
    EXPECT_NE(ParseSpacingSpecWithLengths(L"C8@200", spec, left, right), nullptr);
    EXPECT_EQ(left, 7) << "nothing after the spec keeps the lengths";
    EXPECT_NE(ParseSpacingSpecWithLengths(L"C8@200,,900", spec, left, right), nullptr);
    EXPECT_EQ(left, 0) << "two separators in a row skip a slot";
    EXPECT_EQ(right, 900);
    EXPECT_EQ(ParseSpacingSpecWithLengths(L"none", spec, left, right), nullptr);
}

} // namespace
} // namespace gravik
