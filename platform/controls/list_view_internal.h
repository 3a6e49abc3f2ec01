// Private header of the list view: the list's record and the functions its files share
// (items and columns, layout and scrolling, painting, input).
//
// Notifications may run any code of the parent, which may change the items or destroy the
// list. Code that sends one keeps indexes, checks `dead` afterwards and checks an index
// against the count again before it uses it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/controls/control_window.h"

namespace platform::controls::listview {

struct Column {
    int width = 0;
    int fmt = LVCFMT_LEFT;
    std::wstring text;
    int subItem = 0; // the subitem the column shows
    int image = 0;
};

// One subitem's text: its own, or asked of the parent (LPSTR_TEXTCALLBACKW).
struct Cell {
    std::wstring text;
    bool callback = false;
};

// An item of a list without LVS_OWNERDATA.
struct Row {
    std::vector<Cell> cells; // by subitem; missing cells are empty
    UINT state = 0;          // LVIS_* bits other than LVIS_FOCUSED (kept in List::focus)
    LPARAM param = 0;
    int image = 0;
    int indent = 0;
};

enum class Press { None, Left, Right };

struct List : ControlRecord {
    static constexpr WCHAR kProp[] = L"Quarnel.ListView";
    HWND header = nullptr;
    std::vector<Column> columns;
    std::vector<Row> rows;       // without LVS_OWNERDATA
    int ownerCount = 0;          // with LVS_OWNERDATA
    std::set<int> ownerSelected; // with LVS_OWNERDATA: the selected items
    int focus = -1;              // the item with LVIS_FOCUSED
    int mark = -1;               // the selection mark (where a shift-extended range starts)
    UINT callbackMask = 0;
    DWORD exStyle = 0;
    HIMAGELIST smallImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST checkImages = nullptr;  // the check boxes of LVS_EX_CHECKBOXES, owned
    HFONT font = nullptr;              // null: the default control font
    COLORREF background = CLR_DEFAULT; // CLR_DEFAULT: the window colour
    COLORREF textColor = CLR_DEFAULT;  // CLR_DEFAULT: the window text colour
    COLORREF textBackground = CLR_DEFAULT;
    int rowHeight = 0;    // 0: measure again
    int top = 0;          // the first row shown
    int scrollX = 0;      // pixels scrolled to the left
    int wheelRest = 0;    // wheel turns short of a notch
    bool created = false; // WM_CREATE made the header
    bool focused = false;
    bool updatingScroll = false;
    bool layoutDirty = true; // the scroll bars and the header wait for the next look at them

    // A mouse press waiting for its release.
    Press press = Press::None;
    int pressItem = -1;
    int pressSubItem = -1;
    POINT pressPoint{};

    ~List();
};

DWORD Style(const List& l);
bool OwnerData(const List& l);

// ---- items and columns (list_view_items.cpp) ----
int ItemCount(const List& l);
bool ValidItem(const List& l, int i);
LRESULT Notify(List& l, NMHDR& header, UINT code);
// The state the list holds for item i (LVIS_FOCUSED and LVIS_SELECTED included).
UINT StateOf(const List& l, int i);
// Changes the bits `mask` of item i to `state`: LVN_ITEMCHANGING (TRUE refuses), the
// change, LVN_ITEMCHANGED. Focusing an item takes the focus from the one that had it,
// selecting one in a LVS_SINGLESEL list deselects the others, each with its own pair of
// notices first. True when the item now has the state.
bool ChangeState(List& l, int i, UINT state, UINT mask);
// The same for every item: one pair of notices with item -1 in an owner-data list.
void ChangeAllStates(List& l, UINT state, UINT mask);
// Selects and focuses item i alone (or, for -1, deselects every item).
void SelectOnly(List& l, int i);
// Selects the items from..to (either order) and no others; focuses `focusItem`.
void SelectRange(List& l, int from, int to, int focusItem);
int NextItem(List& l, int start, UINT flags);
int SelectedCount(const List& l);

int InsertItem(List& l, const LVITEMW& in);
bool SetItem(List& l, const LVITEMW& in);
bool GetItem(List& l, LVITEMW& out);
bool DeleteItem(List& l, int i);
void DeleteAllItems(List& l);
void SetItemCount(List& l, int count, UINT flags);
// The text of a cell (asked of the parent for owner data and callback cells).
std::wstring CellText(List& l, int i, int subItem);
// What a cell shows: its text and, in the first column, the item's image and state; the
// parts the parent holds are asked in one LVN_GETDISPINFO.
struct Shown {
    std::wstring text;
    int image = -1;
    UINT state = 0;
};
Shown ShownCell(List& l, int i, int subItem, bool firstColumn);

int InsertColumn(List& l, int index, const LVCOLUMNW& in);
bool SetColumn(List& l, int index, const LVCOLUMNW& in);
bool GetColumn(const List& l, int index, LVCOLUMNW& out);
bool DeleteColumn(List& l, int index);
bool SetColumnWidth(List& l, int index, int width);

// Turns the check boxes of LVS_EX_CHECKBOXES on or off.
void ApplyCheckBoxes(List& l, bool on);

// ---- layout and scrolling (list_view_layout.cpp) ----
HFONT FontOf(const List& l);
int RowHeight(List& l);
int HeaderHeight(const List& l);
int VisibleRowCount(List& l); // whole rows below the header
int TotalWidth(const List& l);
int ColumnLeft(const List& l, int column); // in client coordinates
int ColumnOfSubItem(const List& l, int subItem);
// The row's rectangle over all columns (client coordinates).
RECT RowRect(List& l, int i);
// Parts of the first column of row i: the state image, the small icon, the label.
struct ItemParts {
    RECT stateIcon;
    RECT icon;
    RECT label;
};
ItemParts PartsOf(List& l, int i);
RECT CellRect(List& l, int i, int column);
bool ItemRect(List& l, int i, int code, RECT& out);
bool SubItemRect(List& l, int i, int subItem, int code, RECT& out);
LVHITTESTINFO HitTest(List& l, POINT pt, bool subItems);
// After items, columns, fonts or images changed: the window repaints and the scroll bars
// and the header follow before the next message that is not an item change.
void LayoutChanged(List& l);
void UpdateLayout(List& l);
void ScrollTo(List& l, int top, int scrollX);
bool EnsureVisible(List& l, int i, bool partialOk);
void InvalidateItem(List& l, int i);
void OnScroll(List& l, bool vertical, WORD code);
void OnWheel(List& l, int delta);
// The width LVSCW_AUTOSIZE (useHeader false) or LVSCW_AUTOSIZE_USEHEADER gives a column.
int AutoWidth(List& l, int column, bool useHeader);

// ---- painting (list_view_paint.cpp) ----
void Paint(List& l, HDC dc, const RECT& area);

// ---- input (list_view_input.cpp) ----
void OnButtonDown(List& l, Press button, WPARAM keys, POINT pt);
void OnButtonUp(List& l, Press button, POINT pt);
void OnDoubleClick(List& l, WPARAM keys, POINT pt);
void OnKeyDown(List& l, UINT vk);
void CancelPress(List& l);

} // namespace platform::controls::listview
