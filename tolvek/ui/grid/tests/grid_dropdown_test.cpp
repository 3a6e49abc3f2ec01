// The drop-down lists of the table grid (null driver): the button of the pressed kind-4 or
// kind -4 cell, the list the model fills, the exact-case preselection, a choice written
// through SetCellText, an empty list that opens nothing, the wheel held while the list is
// open, and the item height.
#include <gtest/gtest.h>

#include "tolvek/ui/grid/button_view.h"
#include "tolvek/ui/grid/data_view.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"

namespace {

using gridtest::Block;
using gridtest::PumpUntil;
using gridtest::TableModel;

constexpr int kHeaderWidth = 40;
constexpr int kHeaderHeight = 24;

class GridDropDownTest : public gridtest::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        model_.heights.assign(6, 48); // the button is 16 wide
        model_.widths.assign(4, 100);
        model_.kinds[{1, 2}] = -4;
        model_.texts[{1, 2}] = L"c25";
        model_.kinds[{2, 2}] = 4;
        model_.dropDown = {L"C20", L"C25", L"C30"};
    }
    void TearDown() override {
        if (grid_.DropDownPopup().Hwnd() != nullptr && IsWindow(grid_.DropDownPopup().Hwnd()))
            DestroyWindow(grid_.DropDownPopup().Hwnd());
        GridTest::TearDown();
    }
    // The button of cell (column, row), 16 x 16 at 2 pixels from the cell's bottom right.
    POINT ButtonCentre(int column, int row) const {
        const int right = kHeaderWidth + 100 * (column + 1);
        const int bottom = kHeaderHeight + 48 * (row + 1);
        return POINT{right - 2 - 8, bottom - 2 - 8};
    }
    void PressCell(int column, int row) {
        Click(grid_.Hwnd(), kHeaderWidth + 100 * column + 20, kHeaderHeight + 48 * row + 10);
    }
    bool ListShown() {
        HWND popup = grid_.DropDownPopup().Hwnd();
        return popup != nullptr && IsWindow(popup) && IsWindowVisible(popup);
    }

    TableModel model_{6, 4};
    ui::DataGridView grid_;
};

TEST_F(GridDropDownTest, AListOnlyCellOpensItsListAndAChoiceWritesTheText) {
    ShowGrid(grid_, &model_, 500, 340);
    PressCell(1, 2);
    EXPECT_TRUE(grid_.GetButtonView().IsShown());
    EXPECT_TRUE(model_.Entries("FillDropDown").empty());
    const POINT b = ButtonCentre(1, 2);
    Click(grid_.Hwnd(), b.x, b.y);
    EXPECT_EQ(model_.Entries("FillDropDown"), (std::vector<std::string>{"FillDropDown 1 2"}));
    ASSERT_TRUE(ListShown());
    ui::ListBox& list = grid_.DropDownList();
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetSelectedIndex(), -1); // "c25" is not "C25"
    EXPECT_TRUE(model_.Entries("SetCellText").empty());

    // The pop-up lies under the cell, as wide as it; every item 10% taller than the list made
    // it, the pop-up as high as the items.
    RECT popup{};
    GetWindowRect(grid_.DropDownPopup().Hwnd(), &popup);
    POINT cellBottomLeft{kHeaderWidth + 100, kHeaderHeight + 48 * 3};
    ClientToScreen(grid_.Hwnd(), &cellBottomLeft);
    EXPECT_EQ(popup.left, cellBottomLeft.x);
    EXPECT_EQ(popup.top, cellBottomLeft.y);
    EXPECT_EQ(popup.right - popup.left, 100);
    const int itemHeight = list.GetItemHeight(0);
    EXPECT_EQ(popup.bottom - popup.top, 3 * itemHeight + 1);

    // Choose the third entry.
    Click(list.Hwnd(), 30, itemHeight * 2 + itemHeight / 2);
    EXPECT_EQ(model_.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 1 2 C30 3"}));
    EXPECT_TRUE(PumpUntil([&] { return !ListShown(); }));
    EXPECT_EQ(grid_.DropDownPopup().GetDialogResult(), 1);
}

TEST_F(GridDropDownTest, TheCellsOwnEntryIsPreselectedWithoutCountingAsAChoice) {
    model_.texts[{2, 2}] = L"C25";
    ShowGrid(grid_, &model_, 500, 340);
    PressCell(2, 2);
    const POINT b = ButtonCentre(2, 2);
    Click(grid_.Hwnd(), b.x, b.y);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(grid_.DropDownList().GetSelectedIndex(), 1);
    EXPECT_TRUE(model_.Entries("SetCellText").empty());

    // While the list is shown the wheel does nothing; once it is gone the wheel scrolls.
    model_.rows = 200;
    model_.heights.assign(200, 48);
    grid_.UpdateScrollBars();
    const WPARAM down = MAKEWPARAM(0, static_cast<WORD>(-120));
    SendMessageW(grid_.Hwnd(), WM_MOUSEWHEEL, down, MAKELPARAM(200, 100));
    EXPECT_EQ(grid_.GetFirstVisibleRow(), 0);
    grid_.DropDownPopup().CloseWithResult(2);
    ASSERT_TRUE(PumpUntil([&] { return !ListShown(); }));
    SendMessageW(grid_.Hwnd(), WM_MOUSEWHEEL, down, MAKELPARAM(200, 100));
    EXPECT_EQ(grid_.GetFirstVisibleRow(), 3);
}

TEST_F(GridDropDownTest, DoubleClickEditsKind4ButNotMinus4) {
    ShowGrid(grid_, &model_, 500, 340);
    for (int column : {1, 2}) {
        PressCell(column, 2);
        const int x = kHeaderWidth + 100 * column + 20;
        DoubleClick(grid_.Hwnd(), x, kHeaderHeight + 48 * 2 + 10);
        EXPECT_EQ(grid_.Editor().IsActive(), column == 2) << column;
        PressCell(0, 5);
    }
}

TEST_F(GridDropDownTest, AnEmptyListOpensNothingAndAPressBesideTheButtonIsACellPress) {
    model_.dropDown.clear();
    ShowGrid(grid_, &model_, 500, 340);
    PressCell(2, 2);
    const POINT b = ButtonCentre(2, 2);
    Click(grid_.Hwnd(), b.x, b.y);
    EXPECT_EQ(model_.Entries("FillDropDown").size(), 1u);
    EXPECT_FALSE(ListShown());

    // 20 pixels left of the button: the cell takes the press, no list is filled.
    Click(grid_.Hwnd(), b.x - 20, b.y);
    EXPECT_EQ(model_.Entries("FillDropDown").size(), 1u);
    EXPECT_EQ(grid_.GetActiveView(), static_cast<ui::DataGridView::ViewObject*>(&grid_.GetDataView()));
}

TEST_F(GridDropDownTest, ItemsAreAsHighAsTheFontAtTheZoom) {
    ShowGrid(grid_, &model_, 500, 340);
    const int font = grid_.AddFont(L"宋体", 9, 0);
    model_.fonts[{1, 2}] = font;
    PressCell(1, 2);
    grid_.SetZoom(2.0f);
    // MulDiv(trunc(9 x 2), 96, 72) + 1 on a 96-DPI screen.
    EXPECT_EQ(grid_.GetButtonView().DropDownItemHeight(), 25);
    grid_.SetZoom(1.0f);
    EXPECT_EQ(grid_.GetButtonView().DropDownItemHeight(), 13);
}

} // namespace
