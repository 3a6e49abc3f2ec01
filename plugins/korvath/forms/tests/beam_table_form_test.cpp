// The beam tables form: reloads rebuild the document from the model in scope, "启用" keeps
// the document, "梁高" rebuilds it; a picked table handed back by window message, the side
// panel's floor-change notice reloading the new floor's table; the grid menu by table and
// selection.
#include "plugins/korvath/forms/beam_table_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/forms/beam_table_form_menu.h"
#include "plugins/korvath/forms/beam_table_scope.h"
#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

TEST(BeamTableForm, EnableKeepsTheDocumentAndBeamHeightRebuildsIt)
{
    BeamTable form(BeamTableScope::kSideBarTable);
    // The form can be looked up by its kind as soon as it is constructed; no window has been made
    // here.
    EXPECT_EQ(BeamTableFormOfKind(BeamTableScope::kSideBarTable), &form);
    form.Reload();
    ASSERT_NE(form.Document(), nullptr);
    EXPECT_EQ(form.Document()->TableCode(), kTableProjectSideBars);
    const bool enabled = ModuleBeamSettings().sideBarTable.enabled;
    // The document's address tells the two outcomes apart: the same pointer means the document was
    // kept and updated in place, another one means it was rebuilt.
    const UIBeamTable* shown = form.Document();
    form.OnEnableClicked(nullptr, nullptr);
    EXPECT_EQ(form.Document(), shown);
    EXPECT_NE(ModuleBeamSettings().sideBarTable.enabled, enabled);
    EXPECT_EQ(form.Document()->enabled, !enabled);

    const bool beamHeight = ModuleBeamSettings().sideBarTable.UseBeamHeight();
    form.OnBeamHeightClicked(nullptr, nullptr);
    EXPECT_NE(form.Document(), shown);
    EXPECT_NE(ModuleBeamSettings().sideBarTable.UseBeamHeight(), beamHeight);
    // Both settings belong to the module and outlive the form, so a second click on each puts them
    // back as the test found them.
    form.OnBeamHeightClicked(nullptr, nullptr);
    form.OnEnableClicked(nullptr, nullptr);
}

// A form whose window is made again loads again: the grid keeps the rebar-symbol font and
// 宋体 as its fonts 1 and 2, which the document's cells name.
TEST(BeamTableForm, LoadingAgainAddsNoFonts)
{
    BeamTable form(BeamTableScope::kSideBarTable);
    for (int load = 0; load < 2; ++load) {
        form.OnLoad();
        // The index is checked after each load. If a second OnLoad added the two fonts again, it
        // would be 4 at load 1, and cells that name fonts 1 and 2 would still point at the first
        // pair.
        EXPECT_EQ(form.Grid().GetLastFontIndex(), 2) << "load " << load;
    }
}

TEST(BeamTableForm, PickedLLTableIsAppendedOrReplacesTheFloorsTable)
{
    BeamTable form(BeamTableScope::kLLTable);
    // A reference into the current floor's settings, so what ApplyPickedTable does to the floor's
    // table is seen through it directly. The copy below is put back at the end, because the table
    // is shared with whatever runs later.
    LL_Table& floor = BeamSettings::CurrentFloorBeamSettings().llTable;
    const LL_Table saved = floor;
    floor.ResetDefaults();
    const std::size_t defaults = floor.rows.size();
    ASSERT_GT(defaults, 0u);
    LL_Table picked;
    // The picked row is a default row under another name, so that the name alone shows which table
    // a row came from.
    picked.rows = {floor.rows.front()};
    picked.rows.front().name = L"LL9";
    form.Reload();
    form.OnAppendClicked(nullptr, nullptr);
    EXPECT_TRUE(form.AppendMode());
    form.ApplyPickedTable(&picked);
    EXPECT_EQ(floor.rows.size(), defaults + 1);
    // The second click turns append mode off again, so the same picked table now replaces the
    // floor's rows: one row is left, where the first hand-back made the defaults plus one.
    form.OnAppendClicked(nullptr, nullptr);
    form.ApplyPickedTable(&picked);
    ASSERT_EQ(floor.rows.size(), 1u);
    EXPECT_EQ(floor.rows[0].name, L"LL9");
    floor = saved;
}

// A new project's side-bar, coupling-beam side-bar and stirrup tables are empty and disabled
// (only the raw-material table starts with rows); "默认表" of the grid's menu gives the table
// in scope its default rows.
TEST(BeamTableForm, NewProjectTablesAreEmptyUntilTheDefaultTableIsChosen)
{
    // The settings belong to the whole module, so they are saved, replaced by a freshly
    // constructed set that plays the new project, and restored at the end.
    const BeamSettings saved = ModuleBeamSettings();
    ModuleBeamSettings() = BeamSettings{};
    const BeamSettings& fresh = ModuleBeamSettings();
    EXPECT_TRUE(fresh.sideBarTable.rows.empty());
    EXPECT_FALSE(fresh.sideBarTable.enabled);
    EXPECT_TRUE(fresh.llSideBarTable.rows.empty());
    EXPECT_TRUE(fresh.stirrupTable.rows.empty());
    EXPECT_FALSE(fresh.stirrupTable.enabled);
    EXPECT_FALSE(fresh.rawMaterialTable.rows.empty());

    BeamTable sideBars(BeamTableScope::kSideBarTable);
    sideBars.Reload();
    // The menu command must reach both places: the module's table gets the rows, and the form's
    // document is checked for showing them.
    sideBars.OnMenuCommand(UIBeamTable::kDefaults);
    EXPECT_EQ(ModuleBeamSettings().sideBarTable.rows.size(), 5u);
    ASSERT_NE(sideBars.Document(), nullptr);
    EXPECT_EQ(sideBars.Document()->GetRowCount(), 7) << "the header row, five rows and the row for typing";
    BeamTable stirrups(BeamTableScope::kStirrupTable);
    stirrups.Reload();
    stirrups.OnMenuCommand(UIBeamTable::kDefaults);
    EXPECT_EQ(ModuleBeamSettings().stirrupTable.rows.size(), 5u);
    ModuleBeamSettings() = saved;
}

// Makes a real window to play the side panel, since docking needs a parent handle and the floor
// notice is judged by its sender. The class is registered only when it is not found, because one
// test calls this twice and registering the same name again would fail. The caller destroys the
// window.
HWND PanelWindow()
{
    WNDCLASSW wc{};
    if (!GetClassInfoW(nullptr, L"BeamTablePanel", &wc)) {
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"BeamTablePanel";
        RegisterClassW(&wc);
    }
    return CreateWindowExW(0, L"BeamTablePanel", L"panel", WS_POPUP | WS_VISIBLE, 0, 0, 300, 600, nullptr, nullptr,
                           nullptr, nullptr);
}

// Builds a table whose rows are copies of the first default row and differ only in name.
// ResetDefaults must therefore leave at least one row, since front() on an empty vector is
// undefined.
LL_Table TableOfNames(std::initializer_list<const wchar_t*> names)
{
    LL_Table table;
    table.ResetDefaults();
    // Copied by value, because clear() ends the life of the row that a reference would point to.
    const LLRow model = table.rows.front();
    table.rows.clear();
    for (const wchar_t* name : names) {
        table.rows.push_back(model);
        table.rows.back().name = name;
    }
    return table;
}

TEST(BeamTableForm, PickedTableComesBackByMessageAndTheFloorChangeNoticeReloadsTheNewFloorsTable)
{
    testing::ScopedFakeRuleHost rules;
    rules.host.floorId = 11;
    // The tables differ in length so that the row count shows which one is on display: floor 11
    // has one row, the picked table two and floor 12 three, which with the header and the typing
    // row makes 3, 4 and 5.
    FloorBeamSettingsOfModule().Get(11).llTable = TableOfNames({L"LL5"});
    FloorBeamSettingsOfModule().Get(12).llTable = TableOfNames({L"LL6", L"LL7", L"LL10"});
    HWND panel = PanelWindow();
    ASSERT_NE(panel, nullptr);
    {
        BeamTable form(BeamTableScope::kLLTable);
        form.SetBounds(0, 0, 300, 600);
        form.CreateDocked(panel);
        ASSERT_NE(form.Hwnd(), nullptr);
        form.Reload();
        ASSERT_NE(form.Document(), nullptr);
        EXPECT_EQ(form.Document()->GetRowCount(), 3) << "the header row, LL5 and the row for typing";

        // The pick command's hand-back: the picked rows replace the floor's table.
        LL_Table picked = TableOfNames({L"LL8", L"LL9"});
        // SendMessageW comes back after the form has taken the table, so the local may be passed
        // by address and the result checked at once.
        SendMessageW(form.Hwnd(), BeamTable::kPickedTableMessage, 0, reinterpret_cast<LPARAM>(&picked));
        ASSERT_EQ(FloorBeamSettingsOfModule().Get(11).llTable.rows.size(), 2u);
        EXPECT_EQ(FloorBeamSettingsOfModule().Get(11).llTable.rows[0].name, L"LL8");
        EXPECT_EQ(form.Document()->GetRowCount(), 4) << "the form shows what it took";

        // Another floor: a notice from another window changes nothing, the panel's reloads.
        rules.host.floorId = 12;
        const UIBeamTable* shown = form.Document();
        HWND other = PanelWindow();
        // Sender and code must both match. The right code from another window and then the panel
        // with a code one higher each leave the document's address unchanged; only the third
        // notice, with both right, brings a new document.
        NMHDR notice{other, 0, BeamTable::kFloorChangedCode};
        SendMessageW(form.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
        EXPECT_EQ(form.Document(), shown);
        notice.hwndFrom = panel;
        notice.code = BeamTable::kFloorChangedCode + 1;
        SendMessageW(form.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
        EXPECT_EQ(form.Document(), shown);
        notice.code = BeamTable::kFloorChangedCode;
        SendMessageW(form.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
        ASSERT_NE(form.Document(), shown);
        EXPECT_EQ(form.Document()->GetRowCount(), 5) << "the header row, LL6, LL7, LL10 and the row for typing";
        DestroyWindow(other);
        // The form's window is destroyed inside the block, while the form object still exists to
        // handle its messages; the panel that holds it goes afterwards.
        DestroyWindow(form.Hwnd());
    }
    DestroyWindow(panel);
}

// A selection of exactly one cell, the only kind the menu test uses.
ui::DataGridView::Range Cell(int row, int column)
{
    ui::DataGridView::Range range;
    range.firstRow = row;
    range.rowCount = 1;
    range.firstColumn = column;
    range.columnCount = 1;
    return range;
}

// Reduces the entries to their command numbers in menu order, so the comparison ignores everything
// else an entry holds.
std::vector<int> Commands(const std::vector<BeamTableMenuEntry>& items)
{
    std::vector<int> commands;
    for (const BeamTableMenuEntry& item : items) commands.push_back(item.command);
    return commands;
}

TEST(BeamTableFormMenu, ColumnCommandsByTableAndLayout)
{
    // Vectors compare element by element, so these lists fix the order of the menu as well as its
    // content.
    const std::vector<int> all{3, 4, 5, 6, 1, 2};
    const std::vector<int> rowsOnly{3, 4, 1, 2};
    // For the floor's stirrup table the selected column decides: column 1 gives no 5 and 6, column
    // 2 gives them. The project's stirrup table offers them at column 1 already, and the floor's
    // LL table withholds them there.
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableFloorStirrups, Cell(1, 1), 5, 6, kRingKindWidthHeight)), rowsOnly);
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableFloorStirrups, Cell(1, 2), 5, 6, kRingKindWidthHeight)), all);
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableProjectStirrups, Cell(1, 1), 5, 6, kRingKindWidthHeight)), all);
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableFloorLL, Cell(1, 1), 5, 6, kRingKindWidthHeight)), rowsOnly);
    // For the project's side bars, neither of these two selections offers any of 3 to 6; the first
    // leaves command 2 alone, the second leaves 1 and 2.
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableProjectSideBars, Cell(0, 0), 1, 6, 0)), (std::vector<int>{2}));
    EXPECT_EQ(Commands(BeamTableFormMenu(kTableProjectSideBars, Cell(4, 5), 5, 6, 0)), (std::vector<int>{1, 2}));
}

} // namespace
} // namespace korvath
