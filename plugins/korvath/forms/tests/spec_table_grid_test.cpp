// What the stirrup and side-bar grids share: a condition typed into a data row, the specs
// written into and read from the cells after the leading columns.
#include "plugins/korvath/forms/spec_table_grid.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace korvath {
namespace {

// A spec that is its text; "?" does not read.
struct SpecTableProbe {
    std::wstring text;
    bool IsEmpty() const { return text.empty(); }
    std::wstring Format() const { return L"<" + text + L">"; }
    static bool Find(std::wstring_view cell, SpecTableProbe* out) {
        if (cell == L"?") return false;
        out->text = std::wstring(cell);
        return true;
    }
};

TEST(SpecTableGrid, AConditionOfARowBeyondTheListGrowsItAndTheRestStayEmpty) {
    std::vector<std::wstring> conditions = {L"≤200"};
    StoreRowCondition(conditions, 3, L"≥700");
    // Row 3 is the third data row: index 2; the row between gets an empty condition.
    EXPECT_EQ(conditions, (std::vector<std::wstring>{L"≤200", L"", L"≥700"}));
    StoreRowCondition(conditions, 1, L"<300");
    EXPECT_EQ(conditions[0], L"<300");
    EXPECT_EQ(RowCondition(conditions, 2), L"≥700");
    EXPECT_EQ(RowCondition(conditions, 3), L"") << "past the list";
}

TEST(SpecTableGrid, SpecsKeepTheirColumnsBothWays) {
    const std::vector<SpecTableProbe> specs = {{L"C8"}, {L""}};
    UIBeamTable::Row cells = {L"KL", L"", L"old", L"old"};
    WriteSpecCells(specs, cells, 1);
    // Cell 1 takes the first spec; the empty second and the missing third leave theirs.
    EXPECT_EQ(cells, (UIBeamTable::Row{L"KL", L"<C8>", L"old", L"old"}));

    std::vector<SpecTableProbe> read;
    ReadSpecCells(UIBeamTable::Row{L"KL", L"C10", L"?", L"C12"}, 1, read, SpecTableProbe::Find);
    ASSERT_EQ(read.size(), 3u) << "one spec a cell after the first";
    EXPECT_EQ(read[0].text, L"C10");
    EXPECT_TRUE(read[1].IsEmpty()) << "a cell that does not read keeps its column";
    EXPECT_EQ(read[2].text, L"C12");
}

} // namespace
} // namespace korvath
