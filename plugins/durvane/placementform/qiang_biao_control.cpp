/*
 * Lists the wall types that reach into the current floor and starts placing walls of the one
 * clicked. RefreshTree hangs a row pointer on each tree item; OnTreeClick reads it back, copies
 * the row into a function static and has the document run DrawWallFromRowCommand. That command
 * takes no arguments, so the static is how the choice reaches it. The item pointers aim into the
 * wall table, so refresh the tree after rows are moved or removed.
 */
#include "plugins/durvane/placementform/qiang_biao_control.h"

#include "platform/windows.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/placement/place_walls_by_points.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The type clicked last, for the command thread.
WallTableRow& ClickedRow() {
    static WallTableRow row;
    return row;
}

// Gives 0 without an open database or a building; RowsOfCurrentFloor passes that 0 on to
// WallTableFor untested.
std::uint64_t CurrentBuildingId() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    return building != nullptr ? building->BuildingId() : 0;
}

} // namespace

std::wstring WallTypeItemText(const WallTableRow& row) {
    return row.name + L" " + std::to_wstring(row.thickness) + L" " + ElevationText(row.from) + L"～" +
           ElevationText(row.to);
}

// Touching levels do not count: on a floor from 3000 to 6000, a row from 0 to 3000 is left out, a
// row from 5900 to 9000 is taken.
std::vector<WallTableRow*> RowsOfCurrentFloor() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    int height = 0, bottom = 0;
    GetFloorInfo(floor, nullptr, &height, &bottom);
    std::vector<WallTableRow*> rows;
    for (WallTableRow& row : WallTableFor(CurrentBuildingId())) {
        // Compared in 64 bits: the levels of 基础 and 顶 are the int32 extremes.
        if (static_cast<long long>(row.from) < static_cast<long long>(bottom) + height && bottom < row.to)
            rows.push_back(&row);
    }
    return rows;
}

void DrawWallFromRowCommand() {
    const WallTableRow& row = ClickedRow();
    CQiangGouJian prototype;
    prototype.bottomOffset = 0;
    prototype.topOffset = 0;
    QiangPlacementData data;
    data.memberName = row.name;
    data.thickness = row.thickness;
    data.rows = row.rows;
    data.rowCount = row.rowCount;
    data.tieSpec = row.tieSpec;
    prototype.ApplyPlacementData(data);
    if (prototype.CheckPlacementData()) PlaceWallsByPoints(prototype);
}

QiangBiao_Control::QiangBiao_Control() {
    tree.ItemClick = ui::MakeEventHandler(this, &QiangBiao_Control::OnTreeClick);
    AddChild(&tree);
}

QiangBiao_Control::~QiangBiao_Control() = default;

void QiangBiao_Control::OnSize(int width, int height) {
    tree.SetBounds(0, 0, width, height);
}

void QiangBiao_Control::RefreshTree() {
    // Emptied before the window test, so that no pointers of an earlier fill remain when the tree
    // has no window.
    listed.clear();
    if (tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    for (WallTableRow* row : RowsOfCurrentFloor()) {
        listed.push_back(row);
        tree.InsertItem(TVI_ROOT, WallTypeItemText(*row).c_str(), 0, 0, row);
    }
}

void QiangBiao_Control::OnTreeClick(ui::Control*, void* item) {
    auto* handle = static_cast<HTREEITEM>(item);
    if (handle == nullptr || tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(handle));
    auto* row = static_cast<WallTableRow*>(tree.GetItemData(handle));
    if (row == nullptr) return;
    // The row is copied rather than its pointer kept, so a table changed before the command runs
    // cannot leave it with a dangling row.
    ClickedRow() = *row;
    if (sys::Document* document = OpenDocument()) document->RunCommand(DrawWallFromRowCommand);
}

} // namespace durvane
