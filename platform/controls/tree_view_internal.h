// Private header of the tree view: the item and tree records and the functions the tree's
// files share (items, layout, painting, input).
//
// Notifications may run any code of the parent, which may delete items or destroy the
// tree. Code that sends one therefore keeps item handles, not item pointers, across it,
// looks the items up again afterwards (Find) and stops when the tree is dead.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/control_common.h"

namespace platform::controls::tree {

struct Item {
    HTREEITEM handle = nullptr;
    Item* parent = nullptr; // null for a top-level item
    std::vector<Item*> children;
    std::wstring text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM param = 0;
    int childrenFlag = 0; // cChildren as given: not 0 shows a button before there are children
    int textWidth = -1;   // measured width of the text in its font, -1 until measured
};

enum class Press { None, Left, Right };

struct Tree {
    HWND hwnd = nullptr;
    std::unordered_map<HTREEITEM, std::unique_ptr<Item>> items;
    std::vector<Item*> top; // the top-level items in order
    HTREEITEM caret = nullptr;
    HTREEITEM dropHilite = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    HIMAGELIST checkImages = nullptr; // the check boxes of TVS_CHECKBOXES, owned
    HFONT font = nullptr;             // set by WM_SETFONT; null: the default control font
    HFONT boldFont = nullptr;         // made from the font, owned
    int customHeight = 0;             // set by TVM_SETITEMHEIGHT; 0: the default height
    int defaultHeight = 0;            // measured from the font and image lists, 0: not yet
    int indent = 19;
    int firstRow = 0; // the row shown at the top
    int scrollX = 0;  // pixels scrolled to the left
    bool focused = false;
    bool updatingScroll = false;
    bool scrollDirty = false; // the scroll bars wait for the next message that looks at them

    // The rows: every item whose ancestors are all expanded, in display order.
    std::vector<Item*> rows;
    bool rowsDirty = true;

    // A mouse press waiting for its release.
    Press press = Press::None;
    HTREEITEM pressItem = nullptr;
    UINT pressFlags = 0;
    POINT pressPoint{};
    bool pressOnCaret = false; // the pressed item was already selected in a focused tree
    HTREEITEM pendingEdit = nullptr; // label editing starts when the edit timer fires

    // Label editing.
    HWND edit = nullptr;
    HTREEITEM editItem = nullptr;
    bool ending = false;

    // The procedure may be re-entered through notifications; the record is freed when the
    // outermost call returns after WM_NCDESTROY.
    int busy = 0;
    bool dead = false;
};

// The tree window's own style bits.
inline DWORD Style(const Tree& t) {
    return static_cast<DWORD>(GetWindowLongW(t.hwnd, GWL_STYLE));
}

// The tree of a window of the class (null for any other window).
Tree* TreeOf(HWND hwnd);

// ---- items (tree_view_items.cpp) ----
Item* Find(Tree& t, HTREEITEM h);
std::vector<Item*>& Siblings(Tree& t, Item* parent);
int Level(const Item& item);
bool HasChildren(const Item& item);
bool IsExpanded(const Item& item);
int StateImageOf(const Item& item);
// Sends a notification to the parent (WM_NOTIFY); answers its result.
LRESULT Notify(Tree& t, NMHDR& header, UINT code);
// The item as a notification describes it (handle, state, parameter).
TVITEMW Describe(const Item* item);

HTREEITEM InsertItem(Tree& t, const TVINSERTSTRUCTW& insert);
bool DeleteItem(Tree& t, HTREEITEM h);
bool GetItem(Tree& t, TVITEMW& item);
bool SetItem(Tree& t, const TVITEMW& item);
// Changes state bits with TVN_ITEMCHANGING (which may refuse) and TVN_ITEMCHANGED.
bool ChangeState(Tree& t, HTREEITEM h, UINT state, UINT mask);
HTREEITEM NextItem(Tree& t, UINT code, HTREEITEM h);
// TVE_* on an item; `byUser` notifies always, TVM_EXPAND only until the item was expanded once.
bool Expand(Tree& t, HTREEITEM h, UINT code, bool byUser);
// Moves the selection (TVN_SELCHANGING, which may refuse, then TVN_SELCHANGED).
bool SelectItem(Tree& t, HTREEITEM h, UINT action);
// Flips the check box of an item (state image 1 and 2).
void ToggleCheck(Tree& t, HTREEITEM h);

// ---- layout (tree_view_layout.cpp) ----
struct ItemBoxes {
    RECT row;    // the whole row
    RECT button; // the column of the expand button (empty at the top level without TVS_LINESATROOT)
    RECT state;  // the state image (empty without one)
    RECT icon;   // the normal image (empty without an image list)
    RECT text;   // the label with its margins
};
const std::vector<Item*>& Rows(Tree& t);
int RowOf(Tree& t, const Item* item); // -1 when the item is not shown
int ItemHeight(Tree& t);
int DefaultItemHeight(Tree& t);
int VisibleRowCount(Tree& t); // whole rows that fit
HFONT FontOf(Tree& t, const Item& item);
int TextWidth(Tree& t, Item& item);
ItemBoxes BoxesOf(Tree& t, Item& item, int row);
HTREEITEM HitTest(Tree& t, POINT client, UINT* flags);
bool ButtonShown(Tree& t, const Item& item);
// After items, texts, fonts or expansion changed: the rows are rebuilt and the window
// repainted; the scroll bars follow before the next message that is not an item change,
// so that filling a tree item by item stays linear.
void LayoutChanged(Tree& t);
void InvalidateItem(Tree& t, HTREEITEM h);
void UpdateScrollBars(Tree& t);
void ScrollTo(Tree& t, int firstRow, int scrollX);
// Expands the item's ancestors and scrolls it into view.
bool EnsureVisible(Tree& t, HTREEITEM h);
void ForgetTextWidths(Tree& t);

// ---- painting (tree_view_paint.cpp) ----
void Paint(Tree& t, HDC dc, const RECT& area);

// ---- input (tree_view_input.cpp) ----
void OnButtonDown(Tree& t, Press button, POINT pt);
void OnButtonUp(Tree& t, Press button, POINT pt);
void OnDoubleClick(Tree& t, POINT pt);
void OnMouseMove(Tree& t, WPARAM keys, POINT pt);
void CancelPress(Tree& t);
void OnKeyDown(Tree& t, UINT vk);
void OnEditTimer(Tree& t);
HWND EditLabel(Tree& t, HTREEITEM h);
void EndEdit(Tree& t, bool cancel);

constexpr UINT_PTR kEditTimer = 1;

} // namespace platform::controls::tree
