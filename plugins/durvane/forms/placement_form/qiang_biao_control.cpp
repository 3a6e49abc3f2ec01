/*
 * Lists the wall types that reach into the current floor and starts the placing of walls from the
 * one clicked. RowsOfCurrentFloor picks the rows out of the building's wall table, and the refresh
 * and order handlers each empty the tree and fill it again from that pick, flat or in groups. Tree
 * items carry a pointer to their row. A click copies that row into ClickedRow and only then starts
 * DrawWallFromRowCommand, which reads the copy.
 */
#include "plugins/durvane/forms/placement_form/qiang_biao_control.h"

#include "platform/windows.h"
#include <algorithm>

#include "plugins/durvane/commands/placement/place_walls_by_points.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/wall_table_pick.h"
#include "plugins/durvane/forms/qiang_biao_form.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The row clicked last, copied on the UI thread: the command thread places from this copy
// instead of reading the tree's selection, whose window belongs to the UI thread (reading it
// from there would race with the next click).
WallTableRow& ClickedRow() {
    static WallTableRow row;
    return row;
}

// Gives 0 when there is no open database or no building, and callers use that 0 as an id like any
// other.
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

// The pointers lead to the table's own rows, not to copies, so they hold only as long as those
// rows stay where they are.
std::vector<WallTableRow*> RowsOfCurrentFloor() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    // Both start at 0, so they have a defined value even if the floor query fills neither.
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
    // With both offsets at 0 the wall keeps to the floor's own bottom and top; the row's levels
    // decide only whether it is listed, and are not passed on to the placement data.
    prototype.bottomOffset = 0;
    prototype.topOffset = 0;
    QiangPlacementData data;
    data.memberName = row.name;
    data.thickness = row.thickness;
    data.rows = row.rows;
    data.rowCount = row.rowCount;
    data.tieSpec = row.tieSpec;
    prototype.ApplyPlacementData(data);
    // The check comes after the row's values are applied, since it judges those values; when it
    // fails, no points are asked for and nothing is placed.
    if (prototype.CheckPlacementData()) PlaceWallsByPoints(prototype);
}

std::wstring NameGroupText(const WallTableRow& row, int count) {
    return row.name + L" 共" + std::to_wstring(count) + L"个";
}

std::wstring LevelGroupText(const WallTableRow& row, int count) {
    return ElevationText(row.from) + L"~" + ElevationText(row.to) + L" 共" + std::to_wstring(count) + L"个";
}

// Rows with the same pair of levels end up next to each other, which ListGroups relies on. The
// name only settles ties here, as ListGroups sorts each group by name again.
void SortRowPointersByLevel(std::vector<WallTableRow*>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const WallTableRow* a, const WallTableRow* b) {
        if (a->from != b->from) return a->from < b->from;
        if (a->to != b->to) return a->to < b->to;
        return a->name < b->name;
    });
}

namespace {

// The order buttons have an empty text and an image index from 0 to 2; the two table buttons have
// a text and the image index -1.
constexpr int kImageOnly = 0;
constexpr int kTextOnly = 2;

} // namespace

QiangBiao_Control::QiangBiao_Control() {
    toolbar.SetFont(kFormFont, 14);
    tree.SetFont(kFormFont, 12);
    tree.SetItemHeightScale(1.2f);
    toolbar.SetBounds(0, 0, 400, 24);
    toolbar.SetImageSize(24, 24);
    toolbar.AddButton(L"", ui::MakeEventHandler(this, &QiangBiao_Control::OnOrderBySequence), 0, kImageOnly, 0)
        ->SetTip(L"按顺序排列");
    toolbar.AddButton(L"", ui::MakeEventHandler(this, &QiangBiao_Control::OnOrderByName), 1, kImageOnly, 0)
        ->SetTip(L"按名称排列");
    toolbar.AddButton(L"", ui::MakeEventHandler(this, &QiangBiao_Control::OnOrderByLevel), 2, kImageOnly, 0)
        ->SetTip(L"按标高排列");
    toolbar.AddButton(L"拾取墙表", ui::MakeEventHandler(this, &QiangBiao_Control::OnPickTable), -1, kTextOnly, 0);
    toolbar.AddButton(L"编辑墙表", ui::MakeEventHandler(this, &QiangBiao_Control::OnEditTable), -1, kTextOnly, 0);
    tree.ItemClick = ui::MakeEventHandler(this, &QiangBiao_Control::OnTreeClick);
    // The group itself only sizes the container; the toolbar and the tree are placed when the
    // container reports its new size, so this handler has to be attached for them to be laid out.
    container.Resize = ui::MakeEventHandler(this, &QiangBiao_Control::LayoutContainer);
    container.AddChild(&toolbar);
    container.AddChild(&tree);
    AddChild(&container);
}

// The row pointer becomes the item's data, which OnTreeClick reads back, and the same pointer goes
// into listed, so both have to be emptied together.
void QiangBiao_Control::Insert(HTREEITEM parent, WallTableRow* row) {
    listed.push_back(row);
    tree.InsertItem(parent, WallTypeItemText(*row).c_str(), 0, 0, row);
}

template <typename Same, typename Label>
void QiangBiao_Control::ListGroups(std::vector<WallTableRow*> rows, Same same, Label label) {
    // Only neighbours are compared, so the caller must sort the rows by the same key first. For
    // Q1, Q1, Q2 the first run is i = 0, j = 2 and gives "Q1 共2个", the second is i = 2, j = 3 and
    // gives "Q2 共1个". No rows give no groups.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i + 1;
        while (j < rows.size() && same(*rows[i], *rows[j])) ++j;
        std::vector<WallTableRow*> group(rows.begin() + static_cast<long>(i), rows.begin() + static_cast<long>(j));
        SortRowPointersByName(group);
        // The heading carries a null row, by which OnTreeClick tells it from a wall type.
        HTREEITEM root = tree.InsertItem(TVI_ROOT, label(*rows[i], static_cast<int>(j - i)).c_str(), 0, 0, nullptr);
        for (WallTableRow* row : group) Insert(root, row);
        i = j;
    }
}

void QiangBiao_Control::OnOrderBySequence(ui::Control*, void*) {
    // The list is cleared even when the tree has no window yet, since nothing is shown then.
    // Deleting TVI_ROOT removes all the tree's items at once, before new ones are added.
    listed.clear();
    if (tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    std::vector<WallTableRow*> rows = RowsOfCurrentFloor();
    SortRowPointersByName(rows);
    for (WallTableRow* row : rows) Insert(TVI_ROOT, row);
}

void QiangBiao_Control::OnOrderByName(ui::Control*, void*) {
    listed.clear();
    if (tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    std::vector<WallTableRow*> rows = RowsOfCurrentFloor();
    // Equal names must be neighbours before ListGroups runs; otherwise one name could get several
    // headings.
    SortRowPointersByName(rows);
    ListGroups(rows, [](const WallTableRow& a, const WallTableRow& b) { return a.name == b.name; }, NameGroupText);
}

void QiangBiao_Control::OnOrderByLevel(ui::Control*, void*) {
    listed.clear();
    if (tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    std::vector<WallTableRow*> rows = RowsOfCurrentFloor();
    // Grouping is by the pair of levels, so the rows are sorted by that pair first and not by
    // name.
    SortRowPointersByLevel(rows);
    ListGroups(
        rows, [](const WallTableRow& a, const WallTableRow& b) { return a.from == b.from && a.to == b.to; },
        LevelGroupText);
}

void QiangBiao_Control::OnPickTable(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommandThen(PickWallTableCommand, AfterPickWallTable);
}

void QiangBiao_Control::OnEditTable(ui::Control*, void*) {
    std::unique_ptr<ui::Form>& form = ModuleWallForms().wallTableForm;
    if (form != nullptr) {
        // A form already on screen is left as it is, so there is at most one visible table editor
        // and its unsaved state is not thrown away by a second click.
        if (form->Hwnd() != nullptr && IsWindowVisible(form->Hwnd())) return;
        if (form->Hwnd() != nullptr) PostMessageW(form->Hwnd(), WM_CLOSE, 0, 0);
        form.reset();
    }
    // The building is looked up when the form is made. The form is modeless and outlives this
    // handler, so the module's holder owns it.
    form = std::make_unique<QiangBiao_Form>(CurrentBuildingId());
    sys::Application* app = Host();
    form->ShowModeless(app != nullptr ? app->GetMainWindow() : nullptr);
}

QiangBiao_Control::~QiangBiao_Control() = default;

void QiangBiao_Control::OnSize(int width, int height) {
    container.SetBounds(0, 0, width, height);
}

void QiangBiao_Control::LayoutContainer(ui::Control*, void* args) {
    const auto* size = static_cast<const ui::SizeEventArgs*>(args);
    if (size == nullptr) return;
    // The toolbar reports the height it takes, and the tree gets the rest: with 24 of 500 used,
    // the tree starts at 24 and is 476 high. Without a toolbar window the tree fills the
    // container.
    const int bar = toolbar.Hwnd() != nullptr ? toolbar.LayoutInParent() : 0;
    tree.SetBounds(0, bar, size->width, size->height - bar);
}

void QiangBiao_Control::RefreshTree() {
    listed.clear();
    if (tree.Hwnd() == nullptr) return;
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    // No sorting here, unlike the order handlers: the rows appear as the table holds them.
    for (WallTableRow* row : RowsOfCurrentFloor()) Insert(TVI_ROOT, row);
}

void QiangBiao_Control::OnTreeClick(ui::Control*, void* item) {
    auto* handle = static_cast<HTREEITEM>(item);
    if (handle == nullptr || tree.Hwnd() == nullptr) return;
    // The item is selected explicitly, so the highlight matches the type about to be placed.
    SendMessageW(tree.Hwnd(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(handle));
    auto* row = static_cast<WallTableRow*>(tree.GetItemData(handle));
    if (row == nullptr) return;
    // The copy must be made before the command is started, because the command reads nothing else
    // to learn which type was clicked.
    ClickedRow() = *row;
    if (sys::Document* document = OpenDocument()) document->RunCommand(DrawWallFromRowCommand);
}

} // namespace durvane
