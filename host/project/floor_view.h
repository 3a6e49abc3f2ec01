// FloorView: the floor list inside the floor pane: the building combo box, the ">>" button of
// the building menu and the grid of the current building's floors, top floor first. It is
// the grid's table model. Making a floor current, editing, inserting and deleting floors,
// adding, renaming, deleting, switching and positioning buildings start here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afxwinappex.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace sys {
class InBlockTable;
class InDatabase;
class InFloors;
} // namespace sys

class FloorViewHost;

namespace floor_rules {
struct FloorNumber;
}

// Command ids of the floor list's menus.
enum FloorViewCommand : UINT {
    kCmdFloorSettings = 32803,
    kCmdOpenFloorSheet = 32838,
    kCmdEditFloorSheet = 32860,
    kCmdRefreshFloorSheet = 32861,
    kCmdInsertFloorAbove = 32815,
    kCmdInsertFloorBelow = 32816,
    kCmdCopyToFloors = 32833,
    kCmdPasteFromFloor = 32818,
    kCmdDisplaySettings = 32897,
    kCmdDeleteFloor = 32817,
    kCmdBuildingMenu = 40,
    kCmdAddBuilding = 41,
    kCmdDeleteBuilding = 42,
    kCmdRenameBuilding = 43,
    kCmdPositionBuilding = 1000, // + the index of the added building
};

class FloorView : public CWnd, public ui::DataGridView::Document {
public:
    enum : UINT { kBuildingComboId = 31, kBuildingButtonId = 40 };

    FloorView();
    // Tests give a host of their own; the program's is the default.
    explicit FloorView(FloorViewHost& host);
    ~FloorView() override;

    // Registers the "FloorView" class and creates the window as a child of the parent.
    BOOL CreateView(CWnd* parent, UINT id);

    // ---- ui::DataGridView::Document ----
    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    int GetCellKind(int column, int row) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellFont(int column, int row) override;
    int GetCellBackColor(int column, int row) override;
    bool OnCellDoubleClick(int column, int row) override;
    bool PaintCell(ui::GdiPlusHelper* graphics, int column, int row, int width, int height) override;

    // Widths back to 100, 100, 60, 60, the grid attached again (selection and scrolling
    // reset) and the combo box filled with the buildings, the current one selected.
    void ReloadBuildings();
    // The floors of the selected rows, lowest first; the list is left alone without a
    // document or a selection.
    void GetSelectedFloorIds(std::vector<std::uint64_t>& out);
    // Makes the floor of grid row `row` current (a row-header double click).
    void MakeRowCurrent(int row);

    // ---- commands ----
    void OnFloorSettings();
    void OnInsertFloorAbove();
    void OnInsertFloorBelow();
    void OnDeleteFloor();
    void OnDisplaySettings();
    void OnBuildingMenu();
    void OnAddBuilding();
    void OnRenameBuilding();
    void OnDeleteBuilding();
    void OnBuildingSelected();
    void StartPositioning(int building);

    // The context menu with its items greyed for the selection; the caller destroys it.
    HMENU BuildContextMenu();
    // The building menu of the ">>" button; null outside the plan display. Caller destroys.
    HMENU BuildBuildingMenu();

    ui::DataGridView& Grid() { return grid_; }
    HWND BuildingCombo() const { return combo_; }
    FloorViewHost& Host() { return host_; }

    // The grid row of the floor, or -1.
    int RowOfFloor(std::uint64_t floor);
    // The floor shown in grid row `row`, or null.
    sys::InBlockTable* FloorAtRow(int row);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // The window's double click goes to its default procedure only.
    afx_msg void OnDoubleClick(UINT nFlags, CPoint point);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    sys::InDatabase* Database();
    // The selected grid rows (first, count); false with no selection.
    bool SelectedRows(int* first, int* count);
    // Where the floor of a grid row starts: the bottom floor's base elevation plus the
    // storeys below it (millimetres).
    std::int64_t BottomOfRow(int row);
    void InsertFloor(bool above);
    bool IsAddedBuildingCurrent();

    FloorViewHost& host_;
    ui::DataGridView grid_;
    HWND combo_ = nullptr;
    HWND buildingButton_ = nullptr;
    HFONT comboFont_ = nullptr;
    // The context menu's item pictures (楼层设置, 打开图纸, 删除楼层, 跨层复制, 跨层粘贴).
    HBITMAP menuBitmaps_[5] = {};
    int widths_[4] = {100, 100, 60, 60};
    int gridFont_ = 0;
};
