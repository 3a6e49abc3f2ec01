// Beam tables filled from a table drawn as loose texts: the grid rebuilt from the texts'
// places, header conditions, per-side side-bar counts and the stirrups' default legs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/recognition/beam_table_import.h"
#include "plugins/korvath/recognition/text_table.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"

namespace korvath {
namespace {

// Every text covers 1000 by 300, so the grids below, with columns 1500 apart and rows 1000 apart
// or more, leave gaps of 500 across and at least 700 down between neighbours. Changing either size
// moves these gaps and with them the expected grouping.
constexpr double kHeight = 300;
constexpr double kWidth = 1000;

struct Placed {
    const wchar_t* text;
    double x;
    double y;
};

// Texts of height 300 and width 1000 written left to right with their lower-left corner at
// the given place; the vector is sized once so that the table's pointers stay valid.
std::vector<CadTextPick> Picks(const std::vector<Placed>& placed)
{
    std::vector<CadTextPick> picks(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        picks[i].text = placed[i].text;
        picks[i].Place({placed[i].x, placed[i].y}, 0.0, kHeight, kWidth);
    }
    return picks;
}

// Flattened to plain strings so that one comparison checks both the number of cells in a row and
// their order.
std::vector<std::wstring> RowTexts(const TextRow& row)
{
    std::vector<std::wstring> texts;
    for (const TextCell& cell : row.cells) texts.push_back(cell.JoinedText());
    return texts;
}

TEST(TextTable, RowsTopFirstCellsInWritingOrderAndLinesOfACellBottomFirst)
{
    // Picked in no particular order: the lower row first, its cells right to left; the
    // second cell of the upper row has a second line 400 below its first (not one line).
    const std::vector<CadTextPick> picks = Picks({
        {L"b2", 1500, 1000}, {L"b1", 0, 1000},
        {L"a1", 0, 3000}, {L"a2top", 1500, 3000}, {L"a2low", 1500, 2600},
    });
    // The table points into the picks, so they are kept in a named vector that outlives it.
    TextTable table;
    GroupTextsIntoTable(picks, &table);
    ASSERT_EQ(table.rows.size(), 2u);
    // The second cell joins its lines from the bottom up with nothing between them: the text at y
    // 2600 comes before the one at 3000. The 400 between them keeps both in one cell, while the
    // row at y 1000 stays apart.
    EXPECT_EQ(RowTexts(table.rows[0]), (std::vector<std::wstring>{L"a1", L"a2lowa2top"}));
    EXPECT_EQ(RowTexts(table.rows[1]), (std::vector<std::wstring>{L"b1", L"b2"}));
}

TEST(TextTable, ASingleTextIsOneRowOfOneCellAndTheValueTablesTakeNothing)
{
    const std::vector<CadTextPick> picks = Picks({{L"300", 0, 0}});
    TextTable table;
    GroupTextsIntoTable(picks, &table);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].cells.size(), 1u);
    // Columns count from 0, so -1 is what tells a row without a header column from one whose
    // header is its first cell.
    EXPECT_EQ(FindHeaderColumn(table.rows[0]), -1);

    Twist_Table twist;
    twist.ResetDefaults();
    // The copy is taken after the defaults are filled in, so the comparison shows that the import
    // neither clears nor alters what the table already held.
    const Twist_Table twistBefore = twist;
    ImportTwistTableFromTexts(picks, &twist);
    EXPECT_EQ(twist, twistBefore);
    Ring_Table ring;
    ring.ResetDefaults(kRingKindWidthHeight);
    const Ring_Table ringBefore = ring;
    ImportRingTableFromTexts(picks, &ring);
    EXPECT_EQ(ring, ringBefore);
}

TEST(TextTable, HeaderColumnAndComparisonPrefix)
{
    const std::vector<CadTextPick> picks = Picks({{L"梁宽", 0, 0}, {L"h=80", 1500, 0}, {L"高h≤0450", 3000, 0}});
    TextTable table;
    GroupTextsIntoTable(picks, &table);
    ASSERT_EQ(table.rows.size(), 1u);
    // Neither the plain heading nor h=80 counts as a header condition; the third cell does, at
    // index 2.
    EXPECT_EQ(FindHeaderColumn(table.rows[0]), 2);

    EXPECT_EQ(PrefixComparison(L"300"), L"=300");
    // Only a bare value gets an equals sign put before it. The last string of the list shows that
    // one already there is not doubled.
    for (const wchar_t* kept : {L"≤300", L"≥300", L"<300", L">300", L"=300"}) EXPECT_EQ(PrefixComparison(kept), kept);
}

TEST(TextTable, SideBarRowAndItsPerSideWord)
{
    struct Case {
        const wchar_t* heading;
        bool found;
        bool perSide;
    };
    // The per-side word counts only when it stands before the side-bar word: the fourth heading
    // has it behind and is still found, but not as per side.
    for (const Case& c : {Case{L"每侧腰筋", true, true}, Case{L"单侧腰筋", true, true}, Case{L"腰筋", true, false},
                          Case{L"腰筋每侧", true, false}, Case{L"箍筋", false, false}}) {
        const std::vector<CadTextPick> picks = Picks({{L"编号", 0, 0}, {c.heading, 1500, 0}});
        TextTable table;
        GroupTextsIntoTable(picks, &table);
        // Both start at values the call has to overwrite: the flag must come back false even when
        // no row is found, and 9 is no index of a two-cell row.
        bool perSide = true;
        std::size_t cell = 9;
        const TextRow* row = FindSideBarRow(table, &perSide, &cell);
        EXPECT_EQ(row != nullptr, c.found) << c.heading;
        EXPECT_EQ(perSide, c.perSide) << c.heading;
        if (row != nullptr) {
            EXPECT_EQ(cell, 1u) << c.heading;
        }
    }
}

// Two rows of four columns in which only the last heading varies, so a different result for the
// 4C12 below it can come from that heading alone.
std::vector<CadTextPick> LLDrawing(const wchar_t* sideBarHeading)
{
    return Picks({
        {L"编号", 0, 3000}, {L"截面", 1500, 3000}, {L"箍筋", 3000, 3000}, {sideBarHeading, 4500, 3000},
        {L"LL1", 0, 2000}, {L"200x500", 1500, 2000}, {L"C8@100(2)", 3000, 2000}, {L"4C12", 4500, 2000},
    });
}

TEST(BeamTableImport, PerSideSideBarsAreReadAsSideBarsAndTheirCountDoubled)
{
    struct Case {
        const wchar_t* heading;
        int count;
    };
    // The drawn 4C12 gives 4 x 2 = 8 bars under the per-side heading and stays at 4 under the
    // plain one.
    for (const Case& c : {Case{L"每侧腰筋", 8}, Case{L"腰筋", 4}}) {
        LL_Table table;
        // The texts are gone once this statement ends, so the rows read below must not depend on
        // them.
        ImportLLTableFromTexts(LLDrawing(c.heading), &table);
        ASSERT_EQ(table.rows.size(), 1u) << c.heading;
        EXPECT_EQ(table.rows[0].name, L"LL1");
        SideBarSpec bars;
        table.rows[0].notation.GetSideBars(&bars);
        EXPECT_EQ(bars.Format(), std::wstring(L"G") + std::to_wstring(c.count) + L"C12") << c.heading;
    }
}

TEST(BeamTableImport, AnLLRowOfANameTheTableHasIsSkipped)
{
    LL_Table table;
    ImportLLTableFromTexts(LLDrawing(L"每侧腰筋"), &table);
    ImportLLTableFromTexts(LLDrawing(L"每侧腰筋"), &table);
    EXPECT_EQ(table.rows.size(), 1u);
}

TEST(BeamTableImport, SideBarTableTakesTheDrawnHeaderAndOneRowPerCondition)
{
    const std::vector<CadTextPick> picks = Picks({
        {L"梁宽", 0, 3000}, {L"<=300", 1500, 3000}, {L"600", 3000, 3000},
        {L"200", 0, 2000}, {L"2C12", 1500, 2000}, {L"4C14", 3000, 2000},
        {L">200", 0, 1000}, {L"2C14", 1500, 1000},
    });
    Twist_Table table;
    table.ResetDefaults();
    // Set to the opposite of the expected result, so the false below can come only from the
    // import.
    table.SetUseBeamHeight(true);
    ImportTwistTableFromTexts(picks, &table);
    EXPECT_FALSE(table.UseBeamHeight());
    // The drawing has one heading cell, the table two before its conditions. The drawn <=300 is
    // turned into the single sign ≤, and the bare 600 becomes =600; the row condition 200 is
    // treated likewise.
    EXPECT_EQ(table.header, (std::vector<std::wstring>{L"梁类型", L"梁宽/腹板高", L"≤300", L"=600"}));
    EXPECT_EQ(table.conditions, (std::vector<std::wstring>{L"=200", L">200"}));
    ASSERT_EQ(table.rows.size(), 2u);
    ASSERT_EQ(table.rows[0].specs.size(), 2u);
    EXPECT_EQ(table.rows[0].specs[0].Format(), L"G2C12");
    EXPECT_EQ(table.rows[0].specs[1].Format(), L"G4C14");
    ASSERT_EQ(table.rows[1].specs.size(), 2u);
    EXPECT_EQ(table.rows[1].specs[0].Format(), L"G2C14");
    // Nothing is drawn at x 3000 in the last row, yet the row still has one entry per condition
    // column, the missing one being empty.
    EXPECT_TRUE(table.rows[1].specs[1].IsEmpty());
}

TEST(BeamTableImport, StirrupsWithoutLegsTakeTwoAndRowsTheirKindsAndWidths)
{
    const std::vector<CadTextPick> picks = Picks({
        {L"梁类型", 0, 3000}, {L"梁宽", 1500, 3000}, {L"500", 3000, 3000}, {L">500", 4500, 3000},
        {L"KL,L", 0, 2000}, {L"≤300", 1500, 2000}, {L"C8@100", 3000, 2000}, {L"C10@100(4)", 4500, 2000},
    });
    Ring_Table table;
    table.ResetDefaults(kRingKindWidthHeight);
    ImportRingTableFromTexts(picks, &table);
    // The two leading headings are the table's own, not the drawn 梁宽; only the conditions come
    // from the drawing, 500 as =500.
    EXPECT_EQ(table.header, (std::vector<std::wstring>{L"梁类型", L"梁宽/梁高", L"=500", L">500"}));
    EXPECT_EQ(table.conditions, (std::vector<std::wstring>{L"≤300"}));
    ASSERT_EQ(table.rows.size(), 1u);
    // The kinds cell KL,L is split at the comma and keeps its order.
    EXPECT_EQ(table.rows[0].kinds, (std::vector<BeamKind>{kBeamKindKL, kBeamKindL}));
    ASSERT_EQ(table.rows[0].specs.size(), 2u);
    // C8@100 names no legs and takes 2; the (4) drawn in the next cell is kept.
    EXPECT_EQ(table.rows[0].specs[0].Format(), L"C8@100(2)");
    EXPECT_EQ(table.rows[0].specs[1].legs, 4);
}

} // namespace
} // namespace korvath
