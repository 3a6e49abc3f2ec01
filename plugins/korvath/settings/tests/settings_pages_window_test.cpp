// The pages as windows, on the null display driver (chosen before the test makes a window).
#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/forms/beam_page_form.h"
#include "plugins/korvath/forms/beam_table_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/roof_slab_page_form.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/shape/shape_list_a.h"

namespace korvath {
namespace {

// Follows a page from creation to the end of its window. The page needs a parent window, so a
// plain host is made first, and the page is docked in it before LoadPage fills the rows.
TEST(SettingsPagesWindow, BeamPageShowsItsRowsAndDeletesThemWithItsWindow)
{
    ASSERT_TRUE(PlatformUseNullDriver());
    WNDCLASSW wc{};
    // A window class can be registered only once per process, and the fixture below uses the same
    // name, so whichever test comes first registers it.
    if (!GetClassInfoW(nullptr, L"Set74Host", &wc)) {
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"Set74Host";
        RegisterClassW(&wc);
    }
    HWND host = CreateWindowExW(0, L"Set74Host", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    const BeamSettings saved = ModuleBeamSettings();
    BeamPageForm page;
    page.SetBounds(0, 0, 600, 500);
    page.CreateDocked(host);
    ASSERT_NE(page.Hwnd(), nullptr);
    page.LoadPage();
    page.Show();
    EXPECT_NE(page.grid().Hwnd(), nullptr);
    EXPECT_EQ(page.rows().size(), 31u);
    // The page's window is destroyed while the page object lives on, so the rows and the grid can
    // still be asked what is left.
    DestroyWindow(page.Hwnd());
    EXPECT_TRUE(page.rows().empty()) << "the rows go with the window, the grid let go of them first";
    EXPECT_EQ(page.grid().RowCount(), 0);
    ModuleBeamSettings() = saved;
    DestroyWindow(host);
}

// Finds a row by id among the top rows and the direct children of groups; a group inside a group
// is not searched. The pointer belongs to the rows and ends with them, and an unknown id gives
// null, which callers check before they use the row.
CommonNode* RowWithId(const SettingsRows& rows, int id)
{
    for (const auto& row : rows) {
        if (row->id() == id)
            return row.get();
        if (auto* group = dynamic_cast<NodeArray*>(row.get()))
            for (int i = 0; i < group->GetChildCount(); ++i)
                if (group->child(i)->id() == id)
                    return group->child(i);
    }
    return nullptr;
}

// The page's pictures come from the program's own resources here (the module's script is
// compiled into the test program), so the page loads them as it does from Korvath.kvx.
class BeamPageDetail : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body but not TearDown, so TearDown checks both
        // windows for null before destroying them.
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"Set74Host", &wc)) {
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"Set74Host";
            RegisterClassW(&wc);
        }
        host = CreateWindowExW(0, L"Set74Host", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 600, nullptr, nullptr,
                               nullptr, nullptr);
        ASSERT_NE(host, nullptr);
        savedInstance = sys::ModuleInstance();
        // Set before the page is created and loaded, so that its pictures are looked up in the
        // test program.
        sys::SetModuleInstance(GetModuleHandleW(nullptr));
        saved = ModuleBeamSettings();
        page.SetBounds(0, 0, 1000, 500);
        page.CreateDocked(host);
        ASSERT_NE(page.Hwnd(), nullptr);
        page.LoadPage();
        page.Show();
    }
    void TearDown() override
    {
        // The page is a child of the host, so it goes first; destroying the host would take the
        // page's window with it.
        if (page.Hwnd() != nullptr)
            DestroyWindow(page.Hwnd());
        ModuleBeamSettings() = saved;
        sys::SetModuleInstance(savedInstance);
        if (host != nullptr)
            DestroyWindow(host);
    }
    // Gives null when the canvas has no document or one of another type, so a picture that failed
    // to load shows up as a null pointer.
    ui::ShapeListA* Picture() { return dynamic_cast<ui::ShapeListA*>(page.canvas().GetDocument()); }
    // Tells whether the shape with this id is drawn, judged by its hidden flag. An id that is not
    // found fails the test outright; otherwise the false returned for it would satisfy an
    // EXPECT_FALSE on a shape that does not exist.
    bool Shown(int id)
    {
        ui::ShapeListA* list = Picture();
        for (int i = 0; list != nullptr && i < list->Count(); ++i)
            if (static_cast<ui::ShapeListA::MyShape*>(list->GetAt(i))->id == id)
                return (list->GetAt(i)->flags & ui::ShapeControl::Shape::kHidden) == 0;
        ADD_FAILURE() << "no shape " << id;
        return false;
    }

    HWND host = nullptr;
    HINSTANCE savedInstance = nullptr;
    BeamSettings saved;
    BeamPageForm page;
};

TEST_F(BeamPageDetail, GridAndDetailPanelSideBySideAtThirtyPercent)
{
    EXPECT_EQ(page.split().Orientation(), 1);
    EXPECT_EQ(page.split().SplitPercent(), 30);
    int gridWidth = 0, gridHeight = 0, canvasWidth = 0, canvasHeight = 0, tableWidth = 0, tableHeight = 0;
    page.grid().GetSize(&gridWidth, &gridHeight);
    page.canvas().GetSize(&canvasWidth, &canvasHeight);
    page.table().GetSize(&tableWidth, &tableHeight);
    // 30 percent of the page's width of 1000 is 300, and the canvas gets what is left after the
    // bar. The margin of 4 leaves room for rounding and borders.
    EXPECT_NEAR(gridWidth, 300, 4);
    EXPECT_NEAR(canvasWidth, 1000 - 300 - ui::SplitContainer::kBarSize, 4);
    EXPECT_EQ(canvasHeight, 500);
    EXPECT_EQ(tableWidth, canvasWidth) << "both fill the detail panel";
    EXPECT_EQ(tableHeight, canvasHeight);
    EXPECT_FALSE(page.table().IsVisible()) << "the table grid waits for a table row";
}

TEST_F(BeamPageDetail, EachClickEditRowShowsItsPictureAndAValueRowHidesIt)
{
    // Pairs a row id with the picture number the page must report for it. Some ids, such as 82002,
    // may sit inside a group, which is why the lookup goes through RowWithId.
    struct Case {
        int row;
        int picture;
    };
    for (const Case& c : {Case{33, 103}, Case{37, 102}, Case{34, 104}, Case{40, 105}, Case{39, 106}, Case{36, 107},
                          Case{35, 108}, Case{30, 109}, Case{27, 165}, Case{6, 166}, Case{71, 206}, Case{75, 216},
                          Case{80, 220}, Case{82002, 223}, Case{200002, 224}}) {
        CommonNode* row = RowWithId(page.rows(), c.row);
        ASSERT_NE(row, nullptr) << c.row;
        page.ShowRowDetail(row);
        EXPECT_EQ(page.shownPicture(), c.picture) << c.row;
        EXPECT_TRUE(page.canvas().IsVisible()) << c.row;
        EXPECT_FALSE(page.table().IsVisible()) << c.row;
        EXPECT_NE(Picture(), nullptr) << c.row << ": the resource reads as a schematic document";
    }
    // Comes after a picture row on purpose: the canvas is visible at this point, so hiding it is a
    // real change.
    page.ShowRowDetail(RowWithId(page.rows(), 81));
    EXPECT_EQ(page.shownPicture(), 0);
    EXPECT_FALSE(page.canvas().IsVisible()) << "a value row has no picture";
    EXPECT_FALSE(page.table().IsVisible());
    page.ShowRowDetail(RowWithId(page.rows(), 33));
    EXPECT_TRUE(page.canvas().IsVisible()) << "the canvas comes back for the next click-edit row";
}

TEST_F(BeamPageDetail, ThePictureDrawsAndTakesTheWorkingCopy)
{
    page.ShowRowDetail(RowWithId(page.rows(), 33));
    ui::ShapeListA* picture = Picture();
    ASSERT_NE(picture, nullptr);
    // Typed with commas and kept with spaces: 25,30,35 becomes 25 30 35, whose 8 characters are
    // the length that GetValue returns below.
    picture->SetValue(2, L"25,30,35");
    EXPECT_EQ(page.working().coverSmall, L"25 30 35");
    EXPECT_NE(ModuleBeamSettings().coverSmall, L"25 30 35") << "only the working copy until apply";
    wchar_t text[256] = {};
    ASSERT_EQ(picture->GetValue(2, text), 8);
    EXPECT_STREQ(text, L"25 30 35");

    page.ShowRowDetail(RowWithId(page.rows(), 80));
    // Row 80 has another picture than row 33 (220, not 103), so the document is fetched again and
    // the earlier pointer is not used any more.
    picture = Picture();
    ASSERT_NE(picture, nullptr);
    // Fields 2 and 3 exclude each other: a true on one clears the other. The choice also swaps
    // shapes 1002 and 1003 and decides whether shape 6 is drawn.
    picture->SetValue(3, L"true"); // 机械
    EXPECT_NE(picture->GetValue(3, nullptr), 0) << "the mark answers without a buffer";
    EXPECT_EQ(picture->GetValue(2, nullptr), 0);
    EXPECT_FALSE(Shown(6)) << "机械 hides the hook length";
    EXPECT_TRUE(Shown(1003));
    EXPECT_FALSE(Shown(1002));
    picture->SetValue(2, L"true"); // 弯钩
    EXPECT_TRUE(Shown(6));
    EXPECT_TRUE(Shown(1002));
    EXPECT_FALSE(Shown(1003));
    // 面筋 connected on the picture: the working copy only, the other two bars as they were.
    const bool bottomBefore = page.working().SteelColumnConnection(2);
    ASSERT_FALSE(page.working().SteelColumnConnection(1)) << "top bars start 断开";
    EXPECT_EQ(picture->GetValue(7, nullptr), 0);
    picture->SetValue(7, L"true");
    EXPECT_NE(picture->GetValue(7, nullptr), 0);
    EXPECT_TRUE(page.working().SteelColumnConnection(1));
    EXPECT_EQ(page.working().SteelColumnConnection(2), bottomBefore);
    EXPECT_EQ(page.working().SteelColumnType(), 1) << "the type stays 弯钩";
}

TEST_F(BeamPageDetail, RawMaterialRowShowsItsTableInTheGridAndHidesThePicture)
{
    // Puts a picture on the canvas first, so that the table row has something to hide.
    page.ShowRowDetail(RowWithId(page.rows(), 33));
    auto* row = dynamic_cast<BeamTableNode*>(RowWithId(page.rows(), 41));
    ASSERT_NE(row, nullptr) << "原材表 is a table row";
    EXPECT_TRUE(row->IsTableRow());
    EXPECT_FALSE(IsClickEditRow(*row));
    page.ShowRowDetail(row);
    EXPECT_TRUE(page.table().IsVisible());
    EXPECT_FALSE(page.canvas().IsVisible());
    EXPECT_EQ(page.shownPicture(), 0);
    // Compares addresses: the grid works on the row's own table and not on a copy, so an edit in
    // the grid is an edit of the row.
    ASSERT_EQ(page.table().GetDocument(), &row->table());
    EXPECT_EQ(row->table().TableCode(), 41);
    EXPECT_EQ(row->table().cells.size(), ModuleBeamSettings().rawMaterialTable.rows.size() + 1)
        << "the header row and one row per table row";
    wchar_t value[64] = {};
    row->GetValue(value);
    EXPECT_STREQ(value, L"点击编辑");
    page.ShowRowDetail(RowWithId(page.rows(), 81));
    EXPECT_FALSE(page.table().IsVisible());
    EXPECT_EQ(page.table().GetDocument(), nullptr) << "a hidden table grid lets go of the document";
}

TEST_F(BeamPageDetail, RawMaterialTableIsWrittenBackOnlyWhenChanged)
{
    auto* row = dynamic_cast<BeamTableNode*>(RowWithId(page.rows(), 41));
    ASSERT_NE(row, nullptr);
    const YC_Table before = ModuleBeamSettings().rawMaterialTable;
    ASSERT_FALSE(before.rows.empty());
    // Makes the working copy differ from the row's table, which still holds all its rows. After
    // the apply, the settings show which of the two was written: an empty table means the row kept
    // out of it.
    page.working().rawMaterialTable.rows.clear(); // the working copy's table, not the row's
    page.ApplyPage();
    EXPECT_TRUE(ModuleBeamSettings().rawMaterialTable.rows.empty()) << "an unchanged table row writes nothing";

    // Switching the table off counts as a change, so this apply writes the row's whole table, and
    // the rows cleared above are back in the settings.
    ASSERT_TRUE(row->SetValue(L"不启用"));
    page.ApplyPage();
    EXPECT_FALSE(ModuleBeamSettings().rawMaterialTable.enabled);
    EXPECT_EQ(ModuleBeamSettings().rawMaterialTable.rows, before.rows);
    ASSERT_TRUE(row->SetValue(L"启用表"));
    page.ApplyPage();
    EXPECT_TRUE(ModuleBeamSettings().rawMaterialTable.enabled);
}

TEST_F(BeamPageDetail, TableMenuCommandRunsOnTheSelectionAndReachesTheSettings)
{
    auto* row = dynamic_cast<BeamTableNode*>(RowWithId(page.rows(), 41));
    ASSERT_NE(row, nullptr);
    page.ShowRowDetail(row);
    ui::DataGridView::Range selection;
    // Row 0 of the cells is the header, so row 1 is the first one with data. The selection must
    // stand before the menu command, which works on the selected cells.
    selection.firstRow = 1;
    selection.rowCount = 1;
    selection.firstColumn = 1;
    selection.columnCount = 1;
    page.table().SetSelection(selection);
    page.OnMenuCommand(UIBeamTable::kSetJointType + 4); // 对焊
    // Guards the index below; with a header alone, cells[1] would be out of range.
    ASSERT_GT(row->table().cells.size(), 1u);
    EXPECT_EQ(row->table().cells[1][1], L"对焊");
    page.ApplyPage();
    // A second table built on the page's table source, so the text read here has gone through that
    // source and does not come from the edited row's own cells.
    UIBeamTable shown(&page.tableIoForTest(), 41, false);
    EXPECT_EQ(shown.cells[1][1], L"对焊") << "the page's table took the edit";
    EXPECT_NE(ModuleBeamSettings().rawMaterialTable, saved.rawMaterialTable) << "and apply wrote it into the settings";
}

} // namespace
} // namespace korvath
