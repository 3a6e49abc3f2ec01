// The beam tables form's scopes: which model each kind and tab shows, what the toolbar
// switches change and whether the grid must be rebuilt, and how a picked table lands.
#include "plugins/korvath/forms/beam_table_scope.h"

#include <gtest/gtest.h>

#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath {
namespace {

// The two settings objects a scope is built over. The scope works on these tables in place, so a
// test can change a table after making the scope, or read it after a call, and both see the same
// data. A Models must outlive its scopes.
struct Models {
    BeamSettings project;
    FloorBeamSettings floor;
};

// Makes a row from a name and a notation text. The name is given on its own because LLRow::Make
// takes it apart from the parsed notation, though the texts here also begin with it.
LLRow Row(const wchar_t* name, const wchar_t* text)
{
    notation::BeamNotation parsed;
    notation::ParseBeamNotation(text, &parsed);
    return LLRow::Make(name, parsed);
}

TEST(BeamTableScope, EachKindAndTabShowsItsModelUnderItsCode)
{
    Models m;
    struct Case {
        int kind;
        int tab;
        int code;
        const void* model;
    };
    // The LL kind ignores the tabs tried here: 0 and 2 both give the floor's table. For stirrups
    // tab 5 lands on the floor's table just as tab 1 does, while side bars have a separate table
    // for each of three tabs.
    const Case cases[] = {
        {BeamTableScope::kLLTable, 0, kTableFloorLL, &m.floor.llTable},
        {BeamTableScope::kLLTable, 2, kTableFloorLL, &m.floor.llTable},
        {BeamTableScope::kSideBarTable, 0, kTableProjectSideBars, &m.project.sideBarTable},
        {BeamTableScope::kSideBarTable, 1, kTableFloorSideBars, &m.floor.sideBarTable},
        {BeamTableScope::kSideBarTable, 2, kTableCouplingSideBars, &m.project.llSideBarTable},
        {BeamTableScope::kStirrupTable, 0, kTableProjectStirrups, &m.project.stirrupTable},
        {BeamTableScope::kStirrupTable, 1, kTableFloorStirrups, &m.floor.stirrupTable},
        {BeamTableScope::kStirrupTable, 5, kTableFloorStirrups, &m.floor.stirrupTable},
    };
    for (const Case& c : cases) {
        BeamTableScope scope(c.kind, c.tab, m.project, m.floor);
        EXPECT_EQ(scope.TableCode(), c.code) << c.kind << "/" << c.tab;
        // The first accessor that is not null supplies the address. Going through const void* lets
        // the three table types share one expected column, and comparing addresses tells two
        // tables apart even when their contents are equal.
        const void* model = scope.LLTable() != nullptr        ? static_cast<const void*>(scope.LLTable())
                            : scope.SideBarTable() != nullptr ? static_cast<const void*>(scope.SideBarTable())
                                                              : static_cast<const void*>(scope.StirrupTable());
        EXPECT_EQ(model, c.model) << c.kind << "/" << c.tab;
        EXPECT_NE(scope.MakeGrid(), nullptr) << c.kind << "/" << c.tab;
    }
    // A side-bar tab past the three names no document.
    BeamTableScope outside(BeamTableScope::kSideBarTable, 3, m.project, m.floor);
    EXPECT_EQ(outside.TableCode(), -1);
    EXPECT_EQ(outside.MakeGrid(), nullptr);
}

TEST(BeamTableScope, TheGridShowsTheFloorsLLRows)
{
    Models m;
    m.floor.llTable.rows = {Row(L"LL1", L"LL1 200x500\nC8@100(2)\n2C20;2C20"), Row(L"LL2", L"LL2 200x600\nC8@100(2)\n2C22;2C22")};
    m.floor.llTable.enabled = true;
    BeamTableScope scope(BeamTableScope::kLLTable, 0, m.project, m.floor);
    // The document is given a bare pointer to the grid, so the grid is declared first and is
    // destroyed after it.
    const std::unique_ptr<IOBeamTable> grid = scope.MakeGrid();
    UIBeamTable document(grid.get(), scope.TableCode(), true);
    // Row 0 of the cells is the heading, so two beams need at least three rows before cells[1] and
    // cells[2] may be read.
    ASSERT_GE(document.cells.size(), 3u);
    EXPECT_EQ(document.cells[1].at(0), L"LL1");
    EXPECT_EQ(document.cells[2].at(0), L"LL2");
    EXPECT_TRUE(document.enabled);
}

TEST(BeamTableScope, CouplingBeamTabTakesEnableSingleSideAndPickedTable)
{
    Models m;
    // Copies by value, compared at the end to show that work on the coupling tab reaches neither
    // of the other two side-bar tables.
    const Twist_Table projectBefore = m.project.sideBarTable;
    const Twist_Table floorBefore = m.floor.sideBarTable;
    BeamTableScope scope(BeamTableScope::kSideBarTable, BeamTableScope::kCouplingBeamTab, m.project, m.floor);
    // The starting state is read and not assumed, so the check holds whichever way the default
    // stands. The false returned by the toggle means the grid can stay as it is.
    const bool enabledBefore = m.project.llSideBarTable.enabled;
    EXPECT_FALSE(scope.ToggleEnabled());
    EXPECT_NE(m.project.llSideBarTable.enabled, enabledBefore);
    const bool singleBefore = m.project.llSideBarTable.SingleSide();
    EXPECT_FALSE(scope.ToggleSingleSide());
    EXPECT_NE(m.project.llSideBarTable.SingleSide(), singleBefore);

    Twist_Table picked;
    picked.header = {L"梁类型", L"梁宽/腹板高", L"≤450"};
    picked.conditions = {L"=200"};
    picked.rows.resize(1);
    picked.SetUseBeamHeight(false);
    scope.ApplyPicked(picked, true, true);
    EXPECT_EQ(m.project.llSideBarTable.header, picked.header);
    EXPECT_TRUE(m.project.llSideBarTable.enabled);
    EXPECT_TRUE(m.project.llSideBarTable.SingleSide());
    EXPECT_EQ(m.project.sideBarTable, projectBefore);
    EXPECT_EQ(m.floor.sideBarTable, floorBefore);
}

TEST(BeamTableScope, EnableLeavesTheGridAndBeamHeightRebuildsIt)
{
    Models m;
    BeamTableScope scope(BeamTableScope::kSideBarTable, BeamTableScope::kFloorTab, m.project, m.floor);
    // Resetting after the scope is made still counts, because the scope refers to the live table.
    // The heading is kept to show why the beam height switch returns true: it rewrites the text of
    // header cell 1, which the grid on screen would otherwise still show in its old form.
    m.floor.sideBarTable.ResetDefaults();
    const std::wstring heading = m.floor.sideBarTable.header.at(1);
    EXPECT_FALSE(scope.ToggleEnabled());
    EXPECT_TRUE(scope.ToggleBeamHeight());
    EXPECT_TRUE(m.floor.sideBarTable.UseBeamHeight());
    EXPECT_NE(m.floor.sideBarTable.header.at(1), heading);

    BeamTableScope stirrups(BeamTableScope::kStirrupTable, BeamTableScope::kProjectTab, m.project, m.floor);
    EXPECT_TRUE(stirrups.SetLayout(kRingWidthHeight));
    EXPECT_EQ(m.project.stirrupTable.layout, kRingWidthHeight);
    // A layout of -1 is refused here: the call returns false and the earlier layout stays.
    // ApplyPicked treats -1 differently and stores kRingUnknown.
    EXPECT_FALSE(stirrups.SetLayout(-1));
    EXPECT_EQ(m.project.stirrupTable.layout, kRingWidthHeight);
}

TEST(BeamTableScope, PickedLLRowsAreAppendedInAppendModeAndReplaceTheTableOtherwise)
{
    LL_Table picked;
    // LL2 is in both tables with different sections, 200x600 here and 250x500 on the floor, so its
    // notation tells which one survived. Appending to LL1, LL2 adds only LL3 and gives three rows;
    // replacing leaves the picked two.
    picked.rows = {Row(L"LL2", L"LL2 200x600\nC8@100(2)\n2C22;2C22"), Row(L"LL3", L"LL3 200x700\nC8@100(2)\n2C25;2C25")};
    struct Case {
        bool append;
        std::vector<std::wstring> names;
    };
    for (const Case& c : {Case{true, {L"LL1", L"LL2", L"LL3"}}, Case{false, {L"LL2", L"LL3"}}}) {
        // Fresh models for each mode, so rows appended in the first pass cannot reach the second.
        Models m;
        m.floor.llTable.rows = {Row(L"LL1", L"LL1 200x500\nC8@100(2)\n2C20;2C20"), Row(L"LL2", L"LL2 250x500\nC8@100(2)\n2C20;2C20")};
        BeamTableScope scope(BeamTableScope::kLLTable, 0, m.project, m.floor);
        scope.ApplyPicked(picked, c.append, true);
        std::vector<std::wstring> names;
        for (const LLRow& row : m.floor.llTable.rows) names.push_back(row.name);
        EXPECT_EQ(names, c.names) << c.append;
        EXPECT_TRUE(m.floor.llTable.enabled);
        // The floor's own LL2 stays in append mode.
        EXPECT_EQ(m.floor.llTable.rows[c.append ? 1 : 0].notation == picked.rows[0].notation, !c.append);
    }
}

TEST(BeamTableScope, PickedStirrupTableTakesTheShownLayout)
{
    Models m;
    Ring_Table picked;
    // The picked table has its own layout, kRingKindHeight, unlike the one passed to ApplyPicked.
    // The argument wins, while the rows are taken over unchanged.
    picked.ResetDefaults(kRingKindHeight);
    BeamTableScope scope(BeamTableScope::kStirrupTable, BeamTableScope::kFloorTab, m.project, m.floor);
    scope.ApplyPicked(picked, false, kRingKindWidth);
    EXPECT_EQ(m.floor.stirrupTable.layout, kRingKindWidth);
    EXPECT_FALSE(m.floor.stirrupTable.enabled);
    EXPECT_EQ(m.floor.stirrupTable.rows, picked.rows);
    scope.ApplyPicked(picked, true, -1);
    EXPECT_EQ(m.floor.stirrupTable.layout, kRingUnknown);
}

} // namespace
} // namespace korvath
