// The floor list over a live database: rows top floor first with their levels, cell edits,
// inserting and deleting floors, making a floor current, adding, naming and removing
// buildings, the selected floors and the context menu's greying.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/project/floor_view.h"
#include "host/project/tests/floor_test_support.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"

namespace {

using floortest::RecordingHost;
using floortest::ScopedMessageBoxes;

// Runs FloorView against a live database without showing a window: the tests call its handlers and
// cell functions directly, then look at the database, at the calls RecordingHost noted and at the
// message boxes. Grid coordinates are column first, with -1 for the header row or header column.
// Rows run from the top floor down while Floors() runs from the bottom up, so row r of n floors is
// Floors()[n - 1 - r]. The view reads the database on each query, so a test may change floors
// behind its back and see new rows at once.
class FloorViewTest : public ::testing::Test {
protected:
    // The members are built in declaration order, since the host points at the database and the
    // view refers to the host. The reload loads the building list and the default column widths
    // before each test.
    FloorViewTest() : database(nullptr), host(&database), view(host) { view.ReloadBuildings(); }

    std::wstring Text(int column, int row) {
        wchar_t buffer[5536] = {};
        // The returned length, not the terminator, decides how much of the buffer is the text.
        const int length = view.GetCellText(column, row, buffer);
        return std::wstring(buffer, static_cast<std::size_t>(length));
    }
    bool Type(int column, int row, const std::wstring& text) {
        return view.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
    }
    // A count of 0 makes an empty selection, which several tests use for the case that nothing is
    // selected.
    void SelectRows(int first, int count) {
        ui::DataGridView::Range range;
        range.firstRow = first;
        range.rowCount = count;
        range.firstColumn = 0;
        range.columnCount = 1;
        view.Grid().SetSelection(range);
    }
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        for (int row = 0; row < view.GetRowCount(); ++row)
            names.push_back(Text(0, row));
        return names;
    }
    sys::InBlockTable* Floor(std::uint64_t id) {
        return static_cast<sys::InBlockTable*>(database.Lookup(id));
    }

    sys::InDatabase database;
    RecordingHost host;
    FloorView view;
};

TEST_F(FloorViewTest, RowsShowTheFloorsTopFirstWithTheirLevels) {
    ASSERT_EQ(view.GetRowCount(), 4);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"3层", L"2层", L"1层", L"基础层"}));
    EXPECT_EQ(Text(0, -1), L"楼层");
    EXPECT_EQ(Text(3, -1), L"层数");
    EXPECT_EQ(Text(-1, 0), L"");
    // Four floors of 3000 mm stacked from 0 put the top one at 3 × 3 = 9 m, ending at 12 m. Levels
    // are shown in metres and heights in millimetres.
    EXPECT_EQ(Text(1, 0), L"9.0～12.0");
    EXPECT_EQ(Text(1, 3), L"0.0～3.0");
    EXPECT_EQ(Text(2, 0), L"3000");
    EXPECT_EQ(Text(3, 0), L"1");
    EXPECT_EQ(view.GetColumnWidth(-1), 30);
    EXPECT_EQ(view.GetColumnWidth(0), 100);
    EXPECT_EQ(view.GetColumnWidth(3), 60);
    EXPECT_EQ(view.GetRowHeight(2), 35);
    view.SetColumnWidth(1, 10);
    EXPECT_EQ(view.GetColumnWidth(1), 100) << "10 pixels or less are not stored";
    view.SetColumnWidth(1, 140);
    EXPECT_EQ(view.GetColumnWidth(1), 140);
    view.ReloadBuildings();
    EXPECT_EQ(view.GetColumnWidth(1), 100) << "a reload resets the widths";
}

TEST_F(FloorViewTest, ElevationOnTheRowAboveTheBottomSetsTheBase) {
    // 基础层 1500 high, then 1层 and 2层.
    sys::InFloors& main = database.DefaultBuilding();
    // Floors().back() is the top floor, so this drops 3层 and leaves three rows.
    main.RemoveFloor(main.Floors().back());
    Floor(main.Floors()[0])->SetHeight(1500);
    ASSERT_EQ(view.GetRowCount(), 3);
    // The level typed is where 1层 starts, but what is stored is the base of the floor below: -50
    // mm less its height of 1500 gives -1550. Row 1 then shows -0.05 to -0.05 + 3 = 2.95.
    ASSERT_TRUE(Type(1, 1, L"-0.05"));
    EXPECT_EQ(Floor(main.Floors()[0])->ElevationField(), -1550);
    EXPECT_EQ(Text(1, 1), L"-0.05～2.95");
    // The main building's bottom row takes no level, height or count once there are floors above
    // it; kind 0 is a cell that cannot be edited.
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(view.GetCellKind(column, 2), 0) << column;
    EXPECT_FALSE(Type(1, 0, L"6")) << "other rows of the main building refuse elevations";
    EXPECT_EQ(Floor(main.Floors()[0])->ElevationField(), -1550);
}

TEST_F(FloorViewTest, EditsAreCheckedBeforeTheyReachTheFloor) {
    ScopedMessageBoxes boxes(IDOK);
    sys::InBlockTable* top = view.FloorAtRow(0);
    // Heights are typed in metres and stored in millimetres, so 3.3 becomes 3300 although the cell
    // displays millimetres.
    EXPECT_TRUE(Type(2, 0, L"3.3"));
    EXPECT_EQ(top->Height(), 3300);
    EXPECT_FALSE(Type(2, 0, L"50"));
    EXPECT_FALSE(Type(2, 0, L"0"));
    EXPECT_EQ(top->Height(), 3300);
    EXPECT_TRUE(Type(3, 0, L"2"));
    EXPECT_EQ(top->RepeatCount(), 2);
    EXPECT_FALSE(Type(3, 0, L"51"));
    EXPECT_EQ(top->RepeatCount(), 2);
    EXPECT_TRUE(boxes.texts.empty()) << "a rejected text is said nowhere";
    EXPECT_TRUE(host.prompts.empty());
    // A repeated floor spans all its storeys: 9 + 2 × 3.3 = 15.6. The rejected 50, 0 and 51 have
    // left no trace in it.
    EXPECT_EQ(Text(1, 0), L"9.0～15.6");
    EXPECT_FALSE(Type(0, 0, std::wstring(20, L'层')));
    // Blanks around a name are cut off before it is stored.
    EXPECT_TRUE(Type(0, 0, L" 顶层 "));
    EXPECT_EQ(top->Name(), L"顶层");
}

// A number is cut to what the floor stores and taken without a word; one rejected leaves the
// floor as it was, without a word either.
TEST_F(FloorViewTest, NumbersAreCutAndARejectedOneIsSaidNowhere) {
    ScopedMessageBoxes boxes(IDOK);
    sys::InBlockTable* top = view.FloorAtRow(0);
    EXPECT_TRUE(Type(3, 0, L"2.7"));
    EXPECT_EQ(top->RepeatCount(), 2) << "2.7 storeys, truncated: 2";
    EXPECT_TRUE(Type(2, 0, L"3.0009"));
    EXPECT_EQ(top->Height(), 3000) << "3.0009 m, cut to the millimetre: 3.000 m";
    // The bottom floor (基础层) of the four is 3000 high: on the row above it the lowest
    // start is -2147483648 + 3000 mm, below which the base would wrap.
    sys::InBlockTable* bottom = view.FloorAtRow(3);
    const std::int32_t base = bottom->ElevationField();
    EXPECT_FALSE(Type(1, 2, L"-2147483.648"));
    EXPECT_EQ(bottom->ElevationField(), base);
    // No number is 0: this floor then starts at 0, the bottom 3000 below it.
    EXPECT_TRUE(Type(1, 2, L"二"));
    EXPECT_EQ(bottom->ElevationField(), -3000);
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(FloorViewTest, RowHeaderDoubleClickMakesTheFloorCurrent) {
    const std::uint64_t second = database.DefaultBuilding().Floors()[2];
    // The result is false even though the double click was handled, so it does not tell whether
    // the floor changed.
    EXPECT_FALSE(view.OnCellDoubleClick(-1, 1));
    EXPECT_EQ(database.CurrentFloorId(), second);
    // The whole sequence is compared, so it fixes the order as well as the calls: the sheet is
    // loaded before the change is announced, and the focus moves last.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadFloorSheet", "FloorChanged", "ResetViewForFloor",
                                                    "Focus3DView"}));
    EXPECT_EQ(host.sheets, std::vector<std::uint64_t>{second});
    // Row 1 now holds the current floor and is coloured; the others keep 0, which stands for no
    // colour of their own.
    EXPECT_NE(view.GetCellBackColor(2, 1), 0);
    EXPECT_EQ(view.GetCellBackColor(2, 0), 0);
    host.calls.clear();
    view.OnCellDoubleClick(-1, 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"Focus3DView"}) << "already current";
    host.calls.clear();
    view.OnCellDoubleClick(0, 2);
    EXPECT_TRUE(host.calls.empty()) << "only the row header";
}

TEST_F(FloorViewTest, InsertingAboveTheTopCountsTheNameUp) {
    SelectRows(0, 1);
    view.OnInsertFloorAbove();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"4层", L"3层", L"2层", L"1层", L"基础层"}));
    ui::DataGridView::Range range;
    view.Grid().GetSelection(&range);
    // The new 4层 pushed 3层 from row 0 to row 1, and the selection moved along with it. The
    // insertion below relies on this and lands between 3层 and 2层.
    EXPECT_EQ(range.firstRow, 1) << "the selection stays on 3层";
    view.OnInsertFloorBelow();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"4层", L"3层", L"新楼层", L"2层", L"1层", L"基础层"}));
    view.Grid().GetSelection(&range);
    EXPECT_EQ(range.firstRow, 1);
    // Row 3 is 2层 at this point, so the floor goes in at row 3 and 2层 moves to row 4.
    SelectRows(3, 1);
    view.OnInsertFloorAbove();
    EXPECT_EQ(Names()[3], L"新楼层") << "only the top floor's name is counted up";
    EXPECT_EQ(Names()[4], L"2层");
    // A top floor whose name holds no number has nothing to count up, so the floor inserted above
    // repeats the name.
    view.FloorAtRow(0)->SetName(L"屋面");
    SelectRows(0, 1);
    view.OnInsertFloorAbove();
    EXPECT_EQ(Names()[0], L"屋面");
    EXPECT_EQ(Names()[1], L"屋面");
}

TEST_F(FloorViewTest, InsertedFloorsTakeTheSelectedHeight) {
    view.FloorAtRow(2)->SetHeight(4200);
    SelectRows(2, 1);
    view.OnInsertFloorBelow();
    // The new floor lands right below the selected row 2. It takes that floor's height, while its
    // count starts at 1.
    EXPECT_EQ(view.FloorAtRow(3)->Height(), 4200);
    EXPECT_EQ(view.FloorAtRow(3)->RepeatCount(), 1);
    SelectRows(0, 0);
    const int rows = view.GetRowCount();
    view.OnInsertFloorAbove();
    EXPECT_EQ(view.GetRowCount(), rows) << "no selection, no floor";
}

// The model file counts a building's floors in one byte: a 256th floor would be dropped by the
// next save (its members written, then lost at the read), so it is refused when it is asked for.
TEST_F(FloorViewTest, ABuildingTakesNoFloorBeyondWhatItsFileCanStore) {
    SelectRows(0, 1);
    // One selection is enough for the whole loop: floors go in below row 0, so the selected floor
    // stays where it is.
    while (view.GetRowCount() < 255)
        view.OnInsertFloorBelow();
    ASSERT_EQ(database.DefaultBuilding().Floors().size(), 255u);
    for (const bool above : {true, false}) {
        // A fresh recorder per direction, so the lists compared below hold the message of one
        // attempt only.
        ScopedMessageBoxes boxes(IDOK);
        above ? view.OnInsertFloorAbove() : view.OnInsertFloorBelow();
        EXPECT_EQ(boxes.texts, std::vector<std::wstring>{L"每栋楼最多255层，不能再插入楼层！"});
        EXPECT_EQ(boxes.captions, std::vector<std::wstring>{L"插入楼层"});
        EXPECT_EQ(database.DefaultBuilding().Floors().size(), 255u);
    }
}

TEST_F(FloorViewTest, DeletingAFloorAsksAndSaves) {
    const std::uint64_t current = database.CurrentFloorId();
    // The current floor is the bottom one, so deleting row 3 also covers the case in which the
    // current floor disappears.
    ASSERT_EQ(view.RowOfFloor(current), 3);
    SelectRows(3, 1);
    {
        // The inner scope ends before the next recorder is made. There is one hook for message
        // boxes and the destructor clears it, so a recorder that outlived a newer one's
        // construction would switch that one off.
        ScopedMessageBoxes boxes(IDNO);
        view.OnDeleteFloor();
        EXPECT_EQ(boxes.texts, std::vector<std::wstring>{L"删除楼层无法恢复,是否继续？"});
        EXPECT_EQ(boxes.captions, std::vector<std::wstring>{L"删除楼层"});
        EXPECT_EQ(view.GetRowCount(), 4);
    }
    ScopedMessageBoxes boxes(IDYES);
    view.OnDeleteFloor();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"3层", L"2层", L"1层"}));
    EXPECT_EQ(database.CurrentFloorId(), 0u) << "no floor is current after the current one went";
    // The list begins with ReloadFloorPane, which shows that the deletion answered with No had
    // asked the host for nothing. SaveProject comes last, after the views have let go of the
    // floor.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ReloadFloorPane", "ClearSelection", "ResetViewForFloor",
                                                    "ClosePanels", "Redraw3DView", "SaveProject"}));
    view.OnCellDoubleClick(-1, 2);
    // Of the three remaining rows the last is Floors()[0], now 1层. Choosing it makes a floor
    // current again after the id was 0.
    EXPECT_EQ(database.CurrentFloorId(), database.DefaultBuilding().Floors()[0]);
}

TEST_F(FloorViewTest, TheLastFloorIsNotDeleted) {
    sys::InFloors& main = database.DefaultBuilding();
    while (main.Floors().size() > 1)
        main.RemoveFloor(main.Floors().back());
    ScopedMessageBoxes boxes(IDYES);
    SelectRows(0, 1);
    view.OnDeleteFloor();
    EXPECT_EQ(view.GetRowCount(), 1);
    // The refusal comes before the question: the box would have answered Yes, yet none was shown.
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(view.GetCellKind(1, 0), 1) << "a main building of one floor edits its elevation";
    EXPECT_TRUE(Type(1, 0, L"-1.2"));
    // With no floor above, the bottom row's level is the base itself: -1.2 m is stored as -1200
    // with no height taken off.
    EXPECT_EQ(view.FloorAtRow(0)->ElevationField(), -1200);
}

TEST_F(FloorViewTest, SelectedFloorsComeLowestFirst) {
    // The id 99 is a marker: it stays when nothing is selected and is replaced, not added to, when
    // something is.
    std::vector<std::uint64_t> ids{99};
    SelectRows(0, 0);
    view.GetSelectedFloorIds(ids);
    EXPECT_EQ(ids, std::vector<std::uint64_t>{99}) << "no selection leaves the list alone";
    SelectRows(1, 2);
    view.GetSelectedFloorIds(ids);
    const auto& floors = database.DefaultBuilding().Floors();
    // Rows 1 and 2 are floors[2] and floors[1]; they come back in the order of the building, from
    // the bottom up.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{floors[1], floors[2]}));
}

TEST_F(FloorViewTest, AddingABuildingGivesItOneFloorAndMakesItCurrent) {
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    ASSERT_EQ(database.AddedBuildings().size(), 1u);
    sys::InFloors* added = database.AddedBuildings()[0];
    EXPECT_EQ(&database.CurrentBuilding(), added);
    EXPECT_EQ(std::wstring(added->Name()), L"1号楼");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"1层"});
    EXPECT_EQ(view.FloorAtRow(0)->Height(), 3000);
    EXPECT_EQ(database.CurrentFloorId(), added->Floors()[0]);
    // Two more floors above it, numbered on.
    SelectRows(0, 1);
    view.OnInsertFloorAbove();
    // Without this the selection would still be on 1层, now in row 1, and the next floor would go
    // between the two as 新楼层.
    SelectRows(0, 1);
    view.OnInsertFloorAbove();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"3层", L"2层", L"1层"}));
    // Unlike in the main building, the bottom row of an added building can be edited in all four
    // columns.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(view.GetCellKind(column, 2), 1);
    EXPECT_TRUE(Type(1, 2, L"0.3")) << "an added building's bottom row sets its base";
    EXPECT_TRUE(Type(1, 1, L"3.5"));
    // The second edit overrides the first. Row 2 had set the base to 300; row 1 then starts at
    // 3500, so the base becomes 3500 less the bottom floor's 3000.
    EXPECT_EQ(view.FloorAtRow(2)->ElevationField(), 500);
    EXPECT_FALSE(Type(1, 0, L"9")) << "only the two bottom rows accept a level";
    EXPECT_EQ(AddBuildingDialog::ProposedName(&database), L"2号楼");
}

TEST_F(FloorViewTest, AddingABuildingCopiesTheChosenSource) {
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    SelectRows(0, 1);
    view.OnInsertFloorAbove();
    host.typedName = L"2号楼";
    // With a source set the new building takes over its two floors instead of starting with a
    // single 1层.
    host.source = database.AddedBuildings()[0];
    view.OnAddBuilding();
    ASSERT_EQ(database.AddedBuildings().size(), 2u);
    EXPECT_EQ(&database.CurrentBuilding(), database.AddedBuildings()[1]);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"2层", L"1层"}));
}

TEST_F(FloorViewTest, BuildingNamesAreCheckedInOrder) {
    ScopedMessageBoxes boxes(IDOK);
    struct Case {
        const wchar_t* typed;
        const wchar_t* message;
    };
    host.typedName = L"东楼";
    view.OnAddBuilding();
    ASSERT_EQ(database.AddedBuildings().size(), 1u);
    // The proposal counts up the number in a name; 东楼 has none, so it is offered unchanged.
    EXPECT_EQ(AddBuildingDialog::ProposedName(&database), L"东楼");
    // Each name breaks one rule: blank after trimming, reserved for the main building, already
    // taken. A rejected name must leave the number of buildings at 1.
    const Case cases[] = {
        {L"   ", L"未指定名称！"}, {L"默认", L"不能使用\"默认\"名称！"}, {L"东楼", L"已有相同名称！"}};
    for (const Case& c : cases) {
        boxes.texts.clear();
        host.typedName = c.typed;
        view.OnAddBuilding();
        EXPECT_EQ(boxes.texts, std::vector<std::wstring>{c.message}) << c.message;
        EXPECT_EQ(boxes.captions.back(), L"添加楼栋");
        EXPECT_EQ(database.AddedBuildings().size(), 1u);
    }
    host.typedName = L"a座";
    view.OnAddBuilding();
    ASSERT_EQ(database.AddedBuildings().size(), 2u);
    // Letters are stored in upper case, so typing a座 a second time meets the stored A座 and counts
    // as a duplicate.
    EXPECT_EQ(std::wstring(database.AddedBuildings()[1]->Name()), L"A座");
    boxes.texts.clear();
    host.typedName = L"a座";
    view.OnAddBuilding();
    EXPECT_EQ(boxes.texts, std::vector<std::wstring>{L"已有相同名称！"});
}

TEST_F(FloorViewTest, RenamingTheCurrentBuilding) {
    ScopedMessageBoxes boxes(IDOK);
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    host.typedName = L" b座 ";
    view.OnRenameBuilding();
    EXPECT_EQ(std::wstring(database.CurrentBuilding().Name()), L"B座");
    EXPECT_EQ(host.dialogModes.back(), AddBuildingDialog::kRename);
    // A building's own name is not taken as a duplicate of itself, so renaming to it raises no
    // message.
    host.typedName = L"B座";
    view.OnRenameBuilding();
    EXPECT_TRUE(boxes.texts.empty()) << "the same name closes the dialog without a change";
    EXPECT_EQ(std::wstring(database.CurrentBuilding().Name()), L"B座");
    host.answer = false;
    host.typedName = L"C座";
    view.OnRenameBuilding();
    EXPECT_EQ(std::wstring(database.CurrentBuilding().Name()), L"B座") << "cancelled";
}

TEST_F(FloorViewTest, ContextMenuGreysByTheSelection) {
    SelectRows(0, 0);
    EXPECT_EQ(view.BuildContextMenu(), nullptr);
    // Items are looked up by command id rather than position, so moving an item or a separator
    // does not disturb these checks.
    auto greyed = [](HMENU menu, UINT id) {
        return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    // One row that is not the current floor, no added building.
    SelectRows(0, 1);
    HMENU menu = view.BuildContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(::GetMenuItemCount(menu), 15) << "ten items and five separators";
    for (UINT id : {kCmdOpenFloorSheet, kCmdEditFloorSheet, kCmdRefreshFloorSheet, kCmdDisplaySettings})
        EXPECT_TRUE(greyed(menu, id)) << id;
    for (UINT id :
         {kCmdFloorSettings, kCmdInsertFloorAbove, kCmdCopyToFloors, kCmdPasteFromFloor, kCmdDeleteFloor})
        EXPECT_FALSE(greyed(menu, id)) << id;
    ::DestroyMenu(menu);
    // Several rows.
    SelectRows(1, 2);
    menu = view.BuildContextMenu();
    for (UINT id :
         {kCmdFloorSettings, kCmdOpenFloorSheet, kCmdDeleteFloor, kCmdCopyToFloors, kCmdPasteFromFloor,
          kCmdInsertFloorAbove, kCmdInsertFloorBelow, kCmdEditFloorSheet, kCmdRefreshFloorSheet})
        EXPECT_TRUE(greyed(menu, id)) << id;
    ::DestroyMenu(menu);
    // The current floor's row with an added building: everything enabled.
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    // The new building's single floor is both selected and current.
    SelectRows(0, 1);
    menu = view.BuildContextMenu();
    for (UINT id : {kCmdFloorSettings, kCmdOpenFloorSheet, kCmdDisplaySettings, kCmdDeleteFloor})
        EXPECT_FALSE(greyed(menu, id)) << id;
    ::DestroyMenu(menu);
}

// Five items carry the program's pictures, 16 pixels at 96 dots per inch.
TEST_F(FloorViewTest, ContextMenuItemsCarryTheirPictures) {
    SelectRows(0, 1);
    HMENU menu = view.BuildContextMenu();
    ASSERT_NE(menu, nullptr);
    auto picture = [menu](UINT id) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        ::GetMenuItemInfoW(menu, id, FALSE, &info);
        // The structure starts zeroed, so an item without a picture reads as null, which the
        // second loop expects.
        return info.hbmpItem;
    };
    for (UINT id : {kCmdFloorSettings, kCmdOpenFloorSheet, kCmdDeleteFloor, kCmdCopyToFloors, kCmdPasteFromFloor}) {
        HBITMAP bitmap = picture(id);
        ASSERT_NE(bitmap, nullptr) << id;
        BITMAP size{};
        // GetObjectW returns 0 for a handle that is not a valid object, so this also proves that
        // the bitmap is still alive while the menu is.
        ASSERT_NE(::GetObjectW(bitmap, sizeof(size), &size), 0) << id;
        EXPECT_EQ(size.bmWidth, 16) << id;
        EXPECT_EQ(size.bmHeight, 16) << id;
    }
    for (UINT id : {kCmdEditFloorSheet, kCmdRefreshFloorSheet, kCmdInsertFloorAbove, kCmdDisplaySettings})
        EXPECT_EQ(picture(id), nullptr) << id;
    EXPECT_NE(picture(kCmdFloorSettings), picture(kCmdDeleteFloor));
    ::DestroyMenu(menu);
}

TEST_F(FloorViewTest, BuildingMenuOnlyInThePlan) {
    host.displayMode = 3;
    EXPECT_EQ(view.BuildBuildingMenu(), nullptr);
    host.displayMode = 0;
    HMENU menu = view.BuildBuildingMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(::GetMenuItemCount(menu), 3) << "添加楼栋, separator, 重命名";
    ::DestroyMenu(menu);
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    menu = view.BuildBuildingMenu();
    EXPECT_EQ(::GetMenuItemCount(menu), 4) << "删除楼栋 for an added building, no positioning";
    ::DestroyMenu(menu);
    // The added building still exists but is no longer current; the menu now has five entries,
    // with the positioning submenu at index 4.
    database.SetCurrentBuilding(nullptr);
    menu = view.BuildBuildingMenu();
    ASSERT_EQ(::GetMenuItemCount(menu), 5);
    HMENU positions = ::GetSubMenu(menu, 4);
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(::GetMenuItemID(positions, 0), kCmdPositionBuilding);
    ::DestroyMenu(menu);
}

TEST_F(FloorViewTest, SettingsAndDisplaySettings) {
    SelectRows(1, 1);
    view.OnFloorSettings();
    EXPECT_EQ(host.settings, std::vector<std::uint64_t>{database.DefaultBuilding().Floors()[2]});
    // Calls are counted by name instead of comparing the whole list, because adding a building
    // makes the host record other calls as well.
    view.OnDisplaySettings();
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ShowDisplaySettings"), 0)
        << "one building only";
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    view.OnDisplaySettings();
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ShowDisplaySettings"), 1);
}

TEST(FloorViewNoDocument, EverythingIsEmptyAndInert) {
    RecordingHost host(nullptr);
    FloorView view(host);
    view.ReloadBuildings();
    EXPECT_EQ(view.GetRowCount(), 0);
    // The host would confirm the dialog, so the empty dialogModes below shows that it is never
    // opened without a database.
    view.OnAddBuilding();
    view.OnInsertFloorAbove();
    view.OnDeleteFloor();
    view.OnFloorSettings();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.dialogModes.empty());
    EXPECT_EQ(view.BuildContextMenu(), nullptr);
    EXPECT_EQ(view.BuildBuildingMenu(), nullptr);
}

} // namespace
