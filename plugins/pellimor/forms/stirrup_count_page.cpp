/*
 * Puts together a page of grid, canvas and count list, and runs the list's right-click menu. The
 * menu is a round trip: ShowStirrupCountMenu opens it, Windows reports the choice to `owner` as
 * WM_COMMAND, and the owner's message code has to hand that wParam to RunStirrupCountCommand.
 */
#include "plugins/pellimor/forms/stirrup_count_page.h"

namespace pellimor {
namespace {

constexpr int kStacked = 1;
constexpr int kRightButton = 2;

} // namespace

void LayOutStirrupCountPage(const StirrupCountPage& page, int gridPercent, int columnWidth, StirrupCountList* list) {
    page.outer.SetOrientation(kStacked);
    page.outer.SetSplitPercent(gridPercent);
    page.outer.AddChild(&page.grid);
    page.outer.AddChild(&page.inner);
    page.inner.SetOrientation(kStacked);
    page.inner.SetSplitPercent(100);
    page.inner.AddChild(&page.canvas);
    page.inner.AddChild(&page.counts);
    page.countTable.widths = {columnWidth, columnWidth};
    // The list is bound before the grid gets the document. Its address is what is kept, so the
    // list must outlive the page's use of it.
    page.countTable.Bind(list);
    page.counts.SetDocument(&page.countTable);
}

void ShowStirrupCountMenu(Document_GuJinBiao& countTable, const ui::MouseEventArgs* args, HWND owner) {
    if (args == nullptr || args->button != kRightButton) return;
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    // The click's y picks the items, while the menu's place comes from the cursor, because
    // TrackPopupMenu wants screen coordinates.
    for (const Document_GuJinBiao::MenuItem& item : countTable.MenuItems(args->y))
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), item.text);
    POINT at{};
    GetCursorPos(&at);
    // Without TPM_RETURNCMD the choice goes to the owner as a message, so the menu can be
    // destroyed straight afterwards.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
    DestroyMenu(menu);
}

bool RunStirrupCountCommand(ui::DataGridView& counts, Document_GuJinBiao& countTable, WPARAM wParam) {
    ui::DataGridView::Range selection;
    counts.GetSelection(&selection);
    // An unknown id returns before the grid is refreshed, leaving the caller free to handle it.
    if (!countTable.RunCommand(static_cast<int>(LOWORD(wParam)), selection.firstRow)) return false;
    // The command may have changed the number of rows, so the scroll bars are renewed along with
    // the cells.
    counts.UpdateScrollBars();
    counts.InvalidateCells();
    return true;
}

} // namespace pellimor
