/*
 * Edits the building's wall rows directly through a pointer to the table that WallTableFor gives,
 * so a change takes effect at once and has no save step here. A right press on the grid opens one
 * of two menus, chosen by the height of the click. The chosen id comes back through OnMenuCommand,
 * which adds the grid's selection and hands both to RunCommand. RunCommand changes the rows, then
 * brings the document's row count and the grid into line.
 */
#include "plugins/durvane/forms/qiang_biao_form.h"

#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace durvane {

// Members are initialised in the order the class declares them, so rows_ has to stay declared
// before document_, which is built from it.
QiangBiao_Form::QiangBiao_Form(std::uint64_t buildingId)
    : buildingId_(buildingId), rows_(&WallTableFor(buildingId)), document_(rows_) {
    const double s = ui::UiScale();
    grid_.SetBounds(0, 0, static_cast<int>(670 * s), static_cast<int>(600 * s));
    // The extra 20 by 45 leaves room for the frame around the grid. At a scale of 1.5 the grid is
    // 1005 by 900 and the form 1035 by 967, the half pixel cut off.
    SetBounds(0, 0, static_cast<int>(670 * s + 20 * s), static_cast<int>(600 * s + 45 * s));
    SetText(L"墙表");
    SetStartPosition(2);
    SetBorderStyle(6);
    grid_.MouseDown = ui::MakeEventHandler(this, &QiangBiao_Form::OnGridMouseDown);
    AddChild(&grid_);
}

QiangBiao_Form::~QiangBiao_Form() = default;

void QiangBiao_Form::OnLoad() {
    ui::Form::OnLoad();
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    // The real client size replaces the constructor's estimate.
    grid_.SetBounds(0, 0, width, height);
    grid_.SetDocument(&document_);
}

void QiangBiao_Form::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    grid_.SetBounds(0, 0, width, height);
}

void QiangBiao_Form::OnGridMouseDown(ui::Control*, ui::MouseEventArgs* args) {
    if (args == nullptr || args->button != 2) return;
    ui::PopupMenu menu;
    if (args->y > kHeaderHeight) {
        menu.AddItem(L"添加", kAddRow);
        menu.AddItem(L"删除", kDeleteRows);
    } else {
        menu.AddItem(L"名称排序", kSortByName);
        menu.AddItem(L"标高排序", kSortByElevation);
        menu.AddItem(L"全部删除", kDeleteAll);
    }
    menu.ShowAtCursor(Hwnd());
}

void QiangBiao_Form::OnMenuCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    // The test relies on the command ids running without a gap from kAddRow to kSortByElevation; a
    // command added outside that range would go to the base form instead.
    if (id < kAddRow || id > kSortByElevation) {
        ui::Form::OnMenuCommand(wParam);
        return;
    }
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    RunCommand(id, selection);
}

void QiangBiao_Form::RunCommand(int command, const ui::DataGridView::Range& selection) {
    WallTableRows& rows = *rows_;
    switch (command) {
    case kAddRow: {
        WallTableRow row;
        row.name = L"新增墙Q1";
        rows.push_back(row);
        break;
    }
    case kDeleteRows: {
        const int first = selection.firstRow;
        // Going backwards keeps the indices still to come valid: a selection of three rows from
        // row 2 erases 4, 3, 2, while going forwards would take the old rows 2, 4 and 6. Selected
        // rows beyond the table are skipped.
        for (int i = selection.rowCount - 1; i >= 0; --i) {
            const long at = static_cast<long>(first) + i;
            if (at >= 0 && at < static_cast<long>(rows.size())) rows.erase(rows.begin() + at);
        }
        break;
    }
    case kDeleteAll:
        rows.clear();
        break;
    case kSortByName:
        if (!rows.empty()) SortRowsByName(rows);
        break;
    case kSortByElevation:
        if (!rows.empty()) SortRowsByElevation(rows);
        break;
    default:
        return;
    }
    // The document keeps a count of its own, which has to match the vector again before the grid
    // works out its scroll bars. An unknown command has returned by now, with nothing changed.
    document_.rowCount = static_cast<int>(rows.size());
    if (grid_.Hwnd() != nullptr) {
        grid_.UpdateScrollBars();
        grid_.InvalidateCells();
    }
}

} // namespace durvane
