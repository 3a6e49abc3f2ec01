// The stirrup-count grid: what its cells show, what typed texts do, and the clean-up.
#include <gtest/gtest.h>

#include "plugins/pellimor/settings/stirrup_count_table.h"

namespace {

using pellimor::StirrupCountEntry;
using pellimor::StirrupCountList;
using pellimor::StirrupCountTable;

TEST(StirrupCountTable, TypingIntoTheEmptyRowAppendsAnEntry) {
    StirrupCountList list;
    StirrupCountTable table;
    table.list = &list;
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.CellText(0, -1), L"箍筋间距");
    EXPECT_EQ(table.CellText(1, -1), L"箍筋数量");
    table.SetCellText(0, 0, L"@150");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(table.CellText(0, 0), L"@150");
    EXPECT_EQ(table.CellText(1, 0), L"-0");
    EXPECT_EQ(table.CellText(-1, 0), L"1");
    EXPECT_EQ(table.CellText(0, 1), L"");
    table.SetCellText(1, 1, L"nothing");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], StirrupCountEntry{});
    table.SetCellText(1, 5, L"=3"); // beyond the empty row
    EXPECT_EQ(list.size(), 2u);
}

TEST(StirrupCountTable, SpacingAndCountTexts) {
    struct Case {
        int column;
        const wchar_t* text;
        StirrupCountEntry after; // from {SecondSpacing 0, Count 4, Mode 2, Spacing 100}
    };
    const Case cases[] = {
        {0, L"@100/200", {200, 4, 2, 100}}, {0, L"@150", {0, 4, 2, 150}}, {0, L"@100/", {0, 4, 2, 100}},
        {0, L"100", {0, 4, 2, 100}},         {0, L"@ 100", {0, 4, 2, 100}}, {1, L"=3", {0, 3, 1, 100}},
        {1, L"-7", {0, 7, 0, 100}},          {1, L"x3", {0, 3, 2, 100}},   {1, L"35", {0, 5, 2, 100}},
        {1, L"3", {0, 4, 2, 100}},           {1, L"=", {0, 4, 2, 100}},
        {1, L"+99999999999", {0, 2147483647, 2, 100}},
    };
    for (const Case& c : cases) {
        StirrupCountList list{{0, 4, 2, 100}};
        StirrupCountTable table;
        table.list = &list;
        table.SetCellText(c.column, 0, c.text);
        EXPECT_EQ(list[0], c.after) << std::wstring(c.text).size() << " " << c.column;
    }
    StirrupCountList pair{{200, 2, 1, 100}};
    StirrupCountTable table;
    table.list = &pair;
    EXPECT_EQ(table.CellText(0, 0), L"@100/200");
    EXPECT_EQ(table.CellText(1, 0), L"=2");
}

TEST(StirrupCountTable, MenuCommands) {
    StirrupCountList list;
    StirrupCountTable table;
    table.list = &list;
    table.AddEntry();
    EXPECT_EQ(table.CellText(0, 0), L"@200");
    EXPECT_EQ(table.CellText(1, 0), L"+0");
    table.DeleteEntry(1); // the empty row
    EXPECT_EQ(list.size(), 1u);
    table.DeleteEntry(0);
    EXPECT_TRUE(list.empty());
    table.DeleteEntry(0);
    table.AddEntry();
    table.AddEntry();
    table.ClearEntries();
    EXPECT_TRUE(list.empty());
}

TEST(StirrupCountTable, NormalizingKeepsTheFirstOfEachSpacingAndDropsNoOps) {
    struct Case {
        StirrupCountList before;
        StirrupCountList after;
    };
    const Case cases[] = {
        {{{0, 0, 2, 200}, {0, 5, 1, 200}}, {}},
        {{{0, 3, 1, 150}, {0, 2, 2, 150}}, {{0, 3, 1, 150}}},
        {{{0, 0, 2, 200}, {0, 2, 1, 100}, {0, 1, 0, 100}}, {{0, 2, 1, 100}}},
        {{{200, 1, 0, 100}, {0, 1, 0, 100}}, {{200, 1, 0, 100}, {0, 1, 0, 100}}},
        {{{0, 0, 1, 100}, {0, 0, 0, 120}}, {{0, 0, 1, 100}}},
        {{{0, 1, 0, 100}, {0, 2, 0, 100}, {0, 3, 0, 100}}, {{0, 1, 0, 100}}},
    };
    for (const Case& c : cases) {
        StirrupCountList list = c.before;
        pellimor::NormalizeStirrupCountList(list);
        EXPECT_EQ(list, c.after) << c.before.size();
    }
}

} // namespace
