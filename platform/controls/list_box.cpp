// The "ListBox" control and the drop-down list of combo boxes ("ComboLBox"): items with a
// text and a data value, single or multiple selection, owner-drawn items of fixed or
// variable height, vertical scrolling, mouse and keyboard selection and the LBN_ notices.
//
// Index: state - geometry - scrolling - painting - selection - items - mouse and keys -
// window procedure - registration.
//
// Observed behaviour kept here: LBN_SELCHANGE follows the release of a click on an item even
// when that item was selected already (a pick that confirms the current entry still counts);
// LBN_SETFOCUS and LBN_KILLFOCUS are sent without LBS_NOTIFY; LB_SETCURSEL, LB_SETSEL and the
// other messages never notify. Without LBS_NOINTEGRALHEIGHT a list of fixed items shortens
// itself to a whole number of items. LB_ITEMFROMPOINT answers the nearest item in its low
// word and 1 in its high word when the point lies outside the client area or on no item.
//
// In combo mode (class "ComboLBox") the list is a pop-up that never takes the focus: its
// owner-draw requests go to the combo box's parent in the combo box's name, it sends no LBN_
// notices, and while it holds the capture it reports picks and clicks outside to its combo
// box (kComboListPick, kComboListCancel).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kListBoxProp[] = L"Quarnel.ListBox";
constexpr int kMaxItemHeight = 255; // the largest height LB_SETITEMHEIGHT accepts
constexpr int kTextIndent = 2;

// ---- state ----

struct ListItem {
    // Stays empty in owner-drawn lists without LBS_HASSTRINGS, where the value given on insertion
    // goes to data instead.
    std::wstring text;
    ULONG_PTR data = 0;
    int height = 0;        // owner-drawn variable items only
    bool selected = false; // multiple selection only
};

// State of one list window, owned through the window's property and freed at WM_NCDESTROY.
// Messages sent to other windows may destroy this one, so a pointer to the state has to be fetched
// again with ListBoxGet after such a call before it is used.
struct ListBox {
    HWND hwnd = nullptr;
    HWND combo = nullptr; // combo mode: the combo box this list drops down for
    // Taken from the creation parameters and not refreshed later.
    DWORD style = 0;
    std::vector<ListItem> items;
    // An index into items or -1 for none; ListBoxInsert and ListBoxDelete shift it so that it
    // stays on the same item. Multiple selection uses the flags in the items instead.
    int sel = -1;   // single selection (the highlight of a combo box's list)
    int caret = -1; // the item with the focus
    // First item shown. Code that changes items, heights or the window size has to bring it back
    // into 0..MaxTop.
    int top = 0;
    // At least 1, because geometry divides by it.
    int itemHeight = 1; // every item, unless owner-drawn variable
    HFONT font = nullptr;
    bool focused = false;
    bool captured = false;   // a click is being tracked
    bool buttonHeld = false; // combo mode: the press that dropped the list is still down
    bool vscroll = false;    // created with WS_VSCROLL
    // While set, WM_SIZE returns at once and neither the scroll bar nor the height is adjusted,
    // which stops a resize from triggering itself again.
    bool adjusting = false;  // inside the integral-height resize or a scroll-bar update
    // Wheel movement short of a full notch, carried over to the next wheel message.
    int wheelRest = 0;
};

ListBox* ListBoxGet(HWND hwnd) {
    // Null before the state is attached in WM_CREATE and after it is released.
    return StateOf<ListBox>(hwnd, kListBoxProp);
}

int ListBoxCount(const ListBox& lb) {
    return static_cast<int>(lb.items.size());
}
bool ListBoxValid(const ListBox& lb, int i) {
    return i >= 0 && i < ListBoxCount(lb);
}
bool ListBoxOwnerDrawn(const ListBox& lb) {
    return (lb.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
bool Variable(const ListBox& lb) {
    return (lb.style & LBS_OWNERDRAWVARIABLE) != 0;
}
bool HasStrings(const ListBox& lb) {
    // Decides how LB_ADDSTRING and the searches read their lParam: as a text pointer here,
    // otherwise as a plain data value.
    return !ListBoxOwnerDrawn(lb) || (lb.style & LBS_HASSTRINGS);
}
bool Multi(const ListBox& lb) {
    // A combo box's list counts as single selection whatever its style says.
    return !lb.combo && (lb.style & LBS_MULTIPLESEL);
}
bool Selected(const ListBox& lb, int i) {
    // The index must be valid in multiple selection, where it reads the item. In single selection
    // any index may be asked.
    return Multi(lb) ? lb.items[static_cast<std::size_t>(i)].selected : i == lb.sel;
}
// The window the list acts for: the combo box in combo mode, else itself.
HWND Face(const ListBox& lb) {
    return lb.combo ? lb.combo : lb.hwnd;
}
HFONT ListBoxFontOf(const ListBox& lb) {
    return lb.font ? lb.font : DefaultControlFont();
}

// ---- geometry ----

RECT Client(const ListBox& lb) {
    RECT r{};
    GetClientRect(lb.hwnd, &r);
    return r;
}

int HeightOf(const ListBox& lb, int i) {
    // With variable heights i must be a valid index; fixed lists ignore it.
    return Variable(lb) ? lb.items[static_cast<std::size_t>(i)].height : lb.itemHeight;
}

int FloorDiv(int a, int b) {
    // Rounds towards minus infinity, for b above 0. With b 16, -1 gives -1 and -17 gives -2. Plain
    // division would turn -1 into 0 and place a point just above the list on its top item.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Top of item i in client coordinates (negative above the first item shown).
int ItemTop(const ListBox& lb, int i) {
    // With top 3 and height 16, item 1 starts at (1 - 3) * 16 = -32.
    if (!Variable(lb)) return (i - lb.top) * lb.itemHeight;
    int y = 0;
    // At most one of the two loops runs: the first adds up the items from top down to i, the
    // second subtracts those from i up to top.
    for (int k = lb.top; k < i; ++k)
        y += HeightOf(lb, k);
    for (int k = i; k < lb.top; ++k)
        y -= HeightOf(lb, k);
    return y;
}

RECT ListBoxItemRect(const ListBox& lb, int i) {
    const RECT c = Client(lb);
    const int t = ItemTop(lb, i);
    // Spans the full client width. The rectangle may lie partly or wholly outside the client area;
    // RedrawItem checks for that.
    return RECT{0, t, c.right, t + HeightOf(lb, i)};
}

// The index at client height y: below 0 above the first item, Count or more past the last.
int IndexAt(const ListBox& lb, int y) {
    if (!Variable(lb)) return lb.top + FloorDiv(y, lb.itemHeight);
    if (y < 0) {
        int k = lb.top - 1;
        // edge is the upper edge of item k. Walking up, the loop ends at the item whose edge is at
        // or above y: if the item above top is 20 high, y = -20 is still on it and -21 on the one
        // before. Past the first item k ends at -1.
        int edge = k >= 0 ? -HeightOf(lb, k) : 0;
        while (k >= 0 && y < edge) {
            --k;
            if (k >= 0) edge -= HeightOf(lb, k);
        }
        return k;
    }
    int bottom = 0;
    for (int k = lb.top; k < ListBoxCount(lb); ++k) {
        bottom += HeightOf(lb, k);
        // An item owns its upper edge but not its lower one, so y equal to bottom belongs to the
        // next item.
        if (y < bottom) return k;
    }
    return ListBoxCount(lb);
}

// How many items fit whole in the client area from item `from` on (at least 1).
int PageFrom(const ListBox& lb, int from) {
    const int height = Client(lb).bottom;
    // One item at least, so that paging still moves in a window lower than an item.
    if (!Variable(lb)) return std::max(1, height / lb.itemHeight);
    int y = 0, n = 0;
    for (int k = from; k < ListBoxCount(lb); ++k) {
        y += HeightOf(lb, k);
        if (y > height) break;
        ++n;
    }
    return std::max(1, n);
}

// The highest top index: the last items just fill the client area.
int MaxTop(const ListBox& lb) {
    const int n = ListBoxCount(lb);
    if (n == 0) return 0;
    // Ten items with four to a page give 6, which shows items 6 to 9.
    if (!Variable(lb)) return std::max(0, n - PageFrom(lb, 0));
    const int height = Client(lb).bottom;
    // Adds heights from the last item upwards. k stops at the first item that no longer fits, so
    // the one after it is the top. If all fit, k ends at -1 and the answer is 0; if even the last
    // is too tall, the clamp keeps n - 1.
    int y = 0, k = n - 1;
    for (; k >= 0; --k) {
        y += HeightOf(lb, k);
        if (y > height) break;
    }
    return std::clamp(k + 1, 0, n - 1);
}

// ---- scrolling ----

void UpdateScrollBar(ListBox& lb) {
    if (!lb.vscroll || lb.adjusting) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (lb.style & LBS_DISABLENOSCROLL) si.fMask |= SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The range ends at the last index and the page is counted in items, so the thumb stops at
    // nMax - nPage + 1. For ten items and a page of four that is 9 - 4 + 1 = 6, the same as
    // MaxTop.
    si.nMax = std::max(0, ListBoxCount(lb) - 1);
    // For an empty list a page of 1 covers the whole range 0..0, so there is nothing to scroll.
    si.nPage = static_cast<UINT>(ListBoxCount(lb) == 0 ? 1 : PageFrom(lb, lb.top));
    si.nPos = lb.top;
    const RECT before = Client(lb);
    lb.adjusting = true; // showing or hiding the bar resizes the client area (WM_SIZE)
    HWND hwnd = lb.hwnd;
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
    if (ListBox* again = ListBoxGet(hwnd)) again->adjusting = false;
    const RECT after = Client(lb);
    // The WM_SIZE caused by the bar was swallowed by the adjusting flag, so the repaint for the
    // new width is asked for here.
    if (after.right != before.right || after.bottom != before.bottom) InvalidateRect(hwnd, nullptr, TRUE);
}

// The usual way to scroll: callers may pass any value, even past either end, and a position that
// does not change costs no repaint.
void SetTop(ListBox& lb, int top) {
    top = std::clamp(top, 0, MaxTop(lb));
    if (top == lb.top) return;
    // Set before the scroll bar is updated, which reads it.
    lb.top = top;
    UpdateScrollBar(lb);
    InvalidateRect(lb.hwnd, nullptr, TRUE);
}

void EnsureVisible(ListBox& lb, int i) {
    // Without a client height there is no page to scroll by, and the position is left alone.
    if (!ListBoxValid(lb, i) || Client(lb).bottom <= 0) return;
    if (i < lb.top) {
        SetTop(lb, i);
        return;
    }
    if (!Variable(lb)) {
        const int page = PageFrom(lb, 0);
        // Brings i to the last whole row: for item 9 and a page of 4 the top becomes 6.
        if (i >= lb.top + page) SetTop(lb, i - page + 1);
        return;
    }
    const int height = Client(lb).bottom;
    int top = lb.top;
    auto bottomOf = [&](int from) {
        int y = 0;
        for (int k = from; k <= i; ++k)
            y += HeightOf(lb, k);
        return y;
    };
    // Drops items from the top until i fits whole. Stopping at i itself keeps the start of an item
    // taller than the window in view.
    while (top < i && bottomOf(top) > height)
        ++top;
    SetTop(lb, top);
}

// Fixed items: shorten the window to a whole number of items, as the classic list does.
void FitIntegralHeight(ListBox& lb) {
    // Combo lists are left out, as are variable items, which have no common height to divide by.
    if (lb.combo || (lb.style & LBS_NOINTEGRALHEIGHT) || Variable(lb) || lb.adjusting) return;
    const int height = Client(lb).bottom;
    // A client height of 100 with items of 16 leaves 4 over, so the window shrinks by 4 and shows
    // six items.
    const int rest = height % lb.itemHeight;
    // A window no taller than one item keeps its height; it would otherwise shrink to nothing.
    if (height <= lb.itemHeight || rest == 0) return;
    RECT w{};
    GetWindowRect(lb.hwnd, &w);
    lb.adjusting = true;
    HWND hwnd = lb.hwnd;
    // The outer height is cut by the remainder, so borders and scroll bars keep their size and the
    // client area takes the whole change.
    SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, w.bottom - w.top - rest,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Resizing sends messages whose handlers may destroy the window, so the flag is cleared only
    // if the state still exists.
    if (ListBox* again = ListBoxGet(hwnd)) again->adjusting = false;
}

// ---- painting ----

// Asks for the list's colours; the text colour is left in the DC.
HBRUSH Colors(const ListBox& lb, HDC dc) {
    // Asked in the name of the combo box in combo mode, so that its parent colours the list too.
    return ControlColor(Face(lb), dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
}

UINT ItemState(const ListBox& lb, int i) {
    UINT state = 0;
    if (Selected(lb, i)) state |= ODS_SELECTED;
    if (lb.combo) {
        // The highlighted entry of a dropped list carries the focus; keyboard cues stay hidden.
        if (i == lb.sel) state |= ODS_FOCUS;
        state |= ODS_NOACCEL | ODS_NOFOCUSRECT;
    } else if (lb.focused && i == lb.caret) {
        state |= ODS_FOCUS;
    }
    // A dropped list looks disabled when its combo box is, not by its own state.
    if (!IsWindowEnabled(Face(lb))) state |= ODS_DISABLED;
    return state;
}

// Draws item i at `rect`. Answers false when the window went away meanwhile (an owner that
// handles WM_DRAWITEM may do anything).
bool ListBoxPaintItem(ListBox& lb, HDC dc, int i, const RECT& rect, UINT action, HBRUSH background) {
    // The reference is good only up to the WM_DRAWITEM below, whose handler may change the items.
    const ListItem& item = lb.items[static_cast<std::size_t>(i)];
    if (ListBoxOwnerDrawn(lb)) {
        // The owner paints over an erased item, as after the background erase of a paint.
        FillRect(dc, &rect, background);
        HWND face = Face(lb);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = lb.combo ? ODT_COMBOBOX : ODT_LISTBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(face));
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = action;
        dis.itemState = ItemState(lb, i);
        dis.hwndItem = face;
        dis.hDC = dc;
        dis.rcItem = rect;
        dis.itemData = item.data;
        // Kept apart from lb, which may be gone when the owner returns.
        HWND self = lb.hwnd;
        // Saving and restoring undoes whatever fonts, colours or clipping the owner leaves in the
        // DC, so the next item starts from the list's own settings.
        const int saved = SaveDC(dc);
        // Keeps the owner's drawing inside this item.
        IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
        SendMessageW(GetParent(face), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        RestoreDC(dc, saved);
        return IsWindow(self) != FALSE;
    }
    const bool selected = Selected(lb, i);
    const bool enabled = IsWindowEnabled(Face(lb)) != FALSE;
    // The colour left by Colors is remembered and put back at the end; without that, the highlight
    // colour of a selected item would carry over to the items after it.
    const COLORREF normalText = GetTextColor(dc);
    FillRect(dc, &rect, selected ? SysBrush(COLOR_HIGHLIGHT) : background);
    SetTextColor(dc, selected  ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                     : enabled ? normalText
                               : GetSysColor(COLOR_GRAYTEXT));
    // A selected item's text lies on the highlight; others in the parent's background mode.
    const int oldMode = selected ? SetBkMode(dc, TRANSPARENT) : GetBkMode(dc);
    RECT text = rect;
    text.left += kTextIndent;
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, normalText);
    // Only the list with the focus marks the caret; combo entries show the highlight alone.
    if (!lb.combo && lb.focused && i == lb.caret) DrawFocus(dc, rect);
    return true;
}

void ListBoxPaint(ListBox& lb, HDC dc) {
    HWND self = lb.hwnd;
    // Selected before the colours are asked for, so the parent's WM_CTLCOLORLISTBOX handler finds
    // the list's font in the DC.
    HGDIOBJ oldFont = SelectObject(dc, ListBoxFontOf(lb));
    HBRUSH background = Colors(lb, dc);
    const RECT c = Client(lb);
    int y = 0;
    // Count and heights are read anew in each round, because an owner drawing an item may change
    // the list.
    for (int i = lb.top; i < ListBoxCount(lb) && y < c.bottom; ++i) {
        const RECT r{0, y, c.right, y + HeightOf(lb, i)};
        // After a false answer lb is no longer valid, so the function leaves without touching it.
        if (!ListBoxPaintItem(lb, dc, i, r, ODA_DRAWENTIRE, background)) return;
        if (!ListBoxGet(self)) return;
        y = r.bottom;
    }
    // Fills the space below the last item, so the paint covers the whole client area.
    if (y < c.bottom) {
        const RECT rest{0, y, c.right, c.bottom};
        FillRect(dc, &rest, background);
    }
    SelectObject(dc, oldFont);
}

// Draws one item now (selection or focus changes), when it can be seen.
void RedrawItem(ListBox& lb, int i, UINT action) {
    // Index -1 is fine and does nothing, so callers can pass an old selection or caret unchecked.
    if (!ListBoxValid(lb, i) || !IsWindowVisible(lb.hwnd)) return;
    const RECT r = ListBoxItemRect(lb, i);
    const RECT c = Client(lb);
    // Items scrolled out of view need no drawing; the next paint shows their current state.
    if (r.bottom <= 0 || r.top >= c.bottom) return;
    HWND self = lb.hwnd;
    HDC dc = GetDC(self);
    if (!dc) return;
    HGDIOBJ oldFont = SelectObject(dc, ListBoxFontOf(lb));
    HBRUSH background = Colors(lb, dc);
    // The DC is released in either case; self was copied because lb may be gone by then.
    if (ListBoxPaintItem(lb, dc, i, r, action, background)) SelectObject(dc, oldFont);
    ReleaseDC(self, dc);
}

// ---- selection ----

// Single selection: select i (-1: none) and make it the focus item.
void SelectSingle(ListBox& lb, int i) {
    // Sets both indices before drawing, since painting reads them through Selected and ItemState.
    // Sends no notice; that is left to the callers.
    const int oldSel = lb.sel;
    const int oldCaret = lb.caret;
    lb.sel = i;
    // Clearing the selection leaves the caret where it was, so the keyboard goes on from there.
    if (i >= 0) lb.caret = i;
    if (oldSel != i) {
        RedrawItem(lb, oldSel, ODA_SELECT);
        RedrawItem(lb, i, ODA_SELECT);
    }
    // The old caret item needs its own redraw only if it was not just redrawn as the old
    // selection. With selection 2, caret 5 and a pick of 7, items 2, 7 and 5 are drawn.
    if (oldCaret != lb.caret && oldCaret != oldSel) RedrawItem(lb, oldCaret, ODA_FOCUS);
}

// Moves the focus item without touching the selection, as multiple selection needs. An unchanged
// caret draws nothing.
void ListBoxMoveCaret(ListBox& lb, int i) {
    const int old = lb.caret;
    lb.caret = i;
    if (old != i) {
        RedrawItem(lb, old, ODA_FOCUS);
        RedrawItem(lb, i, ODA_FOCUS);
    }
}

void ListBoxNotify(ListBox& lb, UINT code) {
    // A combo list reports through kComboListPick and kComboListCancel instead.
    if (lb.combo) return;
    if (code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL)
        if (!(lb.style & LBS_NOTIFY)) return;
    NotifyParent(lb.hwnd, code);
}

// ---- items ----

int DefaultItemHeight(const ListBox& lb) {
    // One text line of the current font, and at least 1 because geometry divides by it.
    return std::max(1, FontLineHeight(ListBoxFontOf(lb)));
}

// Expects an index from 0 to Count, which HandleMessage has checked; Count appends. Answers where
// the item really went, or LB_ERR if the window was destroyed while its owner measured the item.
int ListBoxInsert(ListBox& lb, int index, LPARAM value) {
    ListItem item;
    if (HasStrings(lb)) {
        const auto* text = reinterpret_cast<LPCWSTR>(value);
        if (text) item.text = text;
    } else {
        item.data = static_cast<ULONG_PTR>(value);
    }
    // The owner is asked before the item is in the list, so items never holds an entry whose
    // height is still 0.
    if (Variable(lb)) {
        HWND face = Face(lb);
        HWND self = lb.hwnd;
        MEASUREITEMSTRUCT mis{};
        mis.CtlType = lb.combo ? ODT_COMBOBOX : ODT_LISTBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID(face));
        mis.itemID = static_cast<UINT>(index);
        mis.itemWidth = static_cast<UINT>(Client(lb).right);
        // Stands as the height if the owner does not fill in its own.
        mis.itemHeight = static_cast<UINT>(DefaultItemHeight(lb));
        mis.itemData = item.data;
        SendMessageW(GetParent(face), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        if (!IsWindow(self)) return LB_ERR;
        // A height of 0 would make items overlap and break the walks in IndexAt, so 1 is the
        // least.
        item.height = static_cast<int>(std::clamp<UINT>(mis.itemHeight, 1, kMaxItemHeight));
        index = std::min(index, ListBoxCount(lb)); // the owner may have changed the list meanwhile
    }
    lb.items.insert(lb.items.begin() + index, std::move(item));
    // Keeps selection and caret on the same items: with selection 3, inserting at 3 or before
    // makes it 4. A value of -1 stays, as index is not negative.
    if (lb.sel >= index) ++lb.sel;
    if (lb.caret >= index) ++lb.caret;
    UpdateScrollBar(lb);
    InvalidateRect(lb.hwnd, nullptr, TRUE);
    return index;
}

// Answers the number of items left, as LB_DELETESTRING expects.
int ListBoxDelete(ListBox& lb, int index) {
    if (!ListBoxValid(lb, index)) return LB_ERR;
    lb.items.erase(lb.items.begin() + index);
    // Deleting the selected item leaves none selected rather than passing the selection to a
    // neighbour.
    if (lb.sel == index)
        lb.sel = -1;
    else if (lb.sel > index)
        --lb.sel;
    // Checked after the erase. If the caret item itself goes, the caret stays on its successor, or
    // steps back when it was the last. In a list of five with caret 4, deleting item 4 gives 3;
    // deleting the only item gives -1.
    if (lb.caret > index || lb.caret >= ListBoxCount(lb)) --lb.caret;
    // Fewer items may leave top past the new maximum. It is clamped before the scroll bar update,
    // which reads it.
    lb.top = std::clamp(lb.top, 0, MaxTop(lb));
    UpdateScrollBar(lb);
    InvalidateRect(lb.hwnd, nullptr, TRUE);
    return ListBoxCount(lb);
}

void Reset(ListBox& lb) {
    lb.items.clear();
    lb.sel = lb.caret = -1;
    lb.top = 0;
    UpdateScrollBar(lb);
    InvalidateRect(lb.hwnd, nullptr, TRUE);
}

bool Matches(const ListBox& lb, const ListItem& item, LPARAM value, bool exact) {
    // Without strings the value itself is compared, and the exact flag makes no difference.
    if (!HasStrings(lb)) return item.data == static_cast<ULONG_PTR>(value);
    const auto* text = reinterpret_cast<LPCWSTR>(value);
    if (!text) return false;
    // Case is ignored in both kinds of search.
    if (exact) return lstrcmpiW(item.text.c_str(), text) == 0;
    const std::size_t n = std::wcslen(text);
    if (item.text.size() < n) return false;
    // Compares only the first n characters: "ab" finds "Abc".
    return lstrcmpiW(item.text.substr(0, n).c_str(), text) == 0;
}

// Searches after item `start` (-1: from the first), wrapping round to `start` itself.
int ListBoxFind(const ListBox& lb, int start, LPARAM value, bool exact) {
    const int n = ListBoxCount(lb);
    if (n == 0) return LB_ERR;
    // An invalid start becomes the last item, so that the first one looked at is item 0.
    if (start < 0 || start >= n) start = n - 1;
    // k runs up to n, so start itself comes last. With five items and start 3 the order is 4, 0,
    // 1, 2, 3.
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (Matches(lb, lb.items[static_cast<std::size_t>(i)], value, exact)) return i;
    }
    return LB_ERR;
}

int ListBoxCopyText(const ListBox& lb, int index, LPARAM buffer) {
    // The buffer's size is not passed in. The caller must provide room for the LB_GETTEXTLEN count
    // plus the terminating zero.
    if (!ListBoxValid(lb, index) || !buffer) return LB_ERR;
    const ListItem& item = lb.items[static_cast<std::size_t>(index)];
    if (!HasStrings(lb)) {
        // Without strings the data value is copied out in place of text, sizeof(ULONG_PTR) bytes
        // of it.
        std::memcpy(reinterpret_cast<void*>(buffer), &item.data, sizeof item.data);
        return static_cast<int>(sizeof item.data);
    }
    auto* out = reinterpret_cast<LPWSTR>(buffer);
    std::copy(item.text.begin(), item.text.end(), out);
    out[item.text.size()] = L'\0';
    return static_cast<int>(item.text.size());
}

LRESULT ItemFromPoint(const ListBox& lb, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int n = ListBoxCount(lb);
    if (n == 0) return MAKELRESULT(0, 1);
    const RECT c = Client(lb);
    const int raw = IndexAt(lb, p.y);
    const bool outside = !Contains(c, p) || raw < 0 || raw >= n;
    // The clamp turns a miss into the nearest item: in a list of three, a point far below answers
    // item 2 with 1 in the high word.
    return MAKELRESULT(static_cast<WORD>(std::clamp(raw, 0, n - 1)), outside ? 1 : 0);
}

// ---- mouse and keys ----

bool OnItem(const ListBox& lb, POINT p, int* index) {
    // The point has to lie inside the client area and on an existing item. On false *index is not
    // written.
    const int raw = IndexAt(lb, p.y);
    if (!Contains(Client(lb), p) || !ListBoxValid(lb, raw)) return false;
    *index = raw;
    return true;
}

void ButtonDown(HWND hwnd, POINT p) {
    ListBox* lb = ListBoxGet(hwnd);
    // A click takes the focus first, even below the last item where nothing else happens. SetFocus
    // sends messages to both windows, so the state is looked up again.
    if (!lb->focused) {
        SetFocus(hwnd);
        lb = ListBoxGet(hwnd);
        if (!lb) return;
    }
    int index;
    if (!OnItem(*lb, p, &index)) return;
    if (Multi(*lb)) {
        ListItem& item = lb->items[static_cast<std::size_t>(index)];
        // Each click toggles one item and leaves the others as they are.
        item.selected = !item.selected;
        const int old = lb->caret;
        lb->caret = index;
        RedrawItem(*lb, index, ODA_SELECT);
        if (old != index) RedrawItem(*lb, old, ODA_FOCUS);
    } else {
        SelectSingle(*lb, index);
    }
    // Marks the click as tracked: WM_MOUSEMOVE then drags the selection and ButtonUp sends the
    // notice.
    lb->captured = true;
    SetCapture(hwnd);
}

void DragTo(ListBox& lb, POINT p) {
    // In multiple selection a drag does nothing; a click there toggles just the item pressed.
    if (Multi(lb) || ListBoxCount(lb) == 0) return;
    const RECT c = Client(lb);
    int target = std::clamp(IndexAt(lb, p.y), 0, ListBoxCount(lb) - 1);
    // Past an edge the list scrolls one item per move.
    if (p.y < 0 && lb.top > 0) target = lb.top - 1;
    // The item after the lowest one in view. With top 3 and four items of 16 in 64 pixels,
    // IndexAt(63) is 6, the target 7, and the top moves to 4.
    if (p.y >= c.bottom) target = std::min(ListBoxCount(lb) - 1, IndexAt(lb, c.bottom - 1) + 1);
    // No notice is sent during the drag; the release reports the final item.
    if (target != lb.sel) SelectSingle(lb, target);
    EnsureVisible(lb, target);
}

void ButtonUp(HWND hwnd) {
    ListBox* lb = ListBoxGet(hwnd);
    if (!lb->captured) return;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this window.
    lb->captured = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    lb = ListBoxGet(hwnd);
    // A list emptied during the click has nothing to report.
    if (lb && ListBoxCount(*lb) > 0) ListBoxNotify(*lb, LBN_SELCHANGE);
}

void ListBoxKeyDown(HWND hwnd, UINT vk) {
    ListBox* lb = ListBoxGet(hwnd);
    const int n = ListBoxCount(*lb);
    if (n == 0) return;
    const int from = lb->caret < 0 ? 0 : lb->caret;
    // A page step keeps one item of the old page in view: with four items to a page it moves by
    // three.
    const int step = std::max(1, PageFrom(*lb, lb->top) - 1);
    int target;
    switch (vk) {
    case VK_UP:
        target = from - 1;
        break;
    case VK_DOWN:
        // Without a caret, Down goes to the first item instead of skipping to the second.
        target = lb->caret < 0 ? 0 : from + 1;
        break;
    case VK_PRIOR:
        target = from - step;
        break;
    case VK_NEXT:
        target = from + step;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = n - 1;
        break;
    case VK_SPACE:
        // Space toggles the caret item and means nothing in single selection.
        if (Multi(*lb) && ListBoxValid(*lb, lb->caret)) {
            ListItem& item = lb->items[static_cast<std::size_t>(lb->caret)];
            item.selected = !item.selected;
            RedrawItem(*lb, lb->caret, ODA_SELECT);
            ListBoxNotify(*lb, LBN_SELCHANGE);
        }
        return;
    default:
        return;
    }
    // Steps past either end stop at the first or last item; there is no wrapping.
    target = std::clamp(target, 0, n - 1);
    // In multiple selection the keys move only the caret, so no selection notice is due.
    if (Multi(*lb)) {
        ListBoxMoveCaret(*lb, target);
        EnsureVisible(*lb, target);
        return;
    }
    const bool changed = target != lb->sel;
    if (changed) SelectSingle(*lb, target);
    EnsureVisible(*lb, target);
    // Sent last, since the parent may destroy the list while handling it. A key that does not
    // change the selection sends none.
    if (changed) ListBoxNotify(*lb, LBN_SELCHANGE);
}

void VScroll(ListBox& lb, WPARAM wParam) {
    const int page = PageFrom(lb, lb.top);
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        SetTop(lb, lb.top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(lb, lb.top + 1);
        break;
    case SB_PAGEUP:
        SetTop(lb, lb.top - page);
        break;
    case SB_PAGEDOWN:
        SetTop(lb, lb.top + page);
        break;
    case SB_TOP:
        SetTop(lb, 0);
        break;
    case SB_BOTTOM:
        SetTop(lb, MaxTop(lb));
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_TRACKPOS;
        // The message carries only 16 bits of the position. nTrackPos has the full value, so lists
        // beyond 65535 items can be dragged through; the message's value is the fallback.
        const int pos = GetScrollInfo(lb.hwnd, SB_VERT, &si) ? si.nTrackPos : HIWORD(wParam);
        SetTop(lb, pos);
        break;
    }
    default:
        break;
    }
}

// Combo mode: the list holds the capture while it is dropped.
LRESULT ComboMouse(HWND hwnd, UINT msg, LPARAM lParam) {
    // Called only for combo lists with state, so lb and lb->combo are set. With the capture held,
    // points outside the list arrive here too, in client coordinates.
    ListBox* lb = ListBoxGet(hwnd);
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const bool inside = Contains(Client(*lb), p);
    int index = -1;
    const bool onItem = OnItem(*lb, p, &index);
    switch (msg) {
    case WM_MOUSEMOVE:
        if (onItem) {
            // The highlight follows the mouse even with no button down. The combo box is not told
            // until a pick.
            if (index != lb->sel) SelectSingle(*lb, index);
        } else if ((lb->captured || lb->buttonHeld) && ListBoxCount(*lb) > 0 && p.x >= 0 &&
                   p.x < Client(*lb).right) {
            DragTo(*lb, p);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!inside) {
            SendMessageW(lb->combo, kComboListCancel, 0, 0);
            return 0;
        }
        lb->captured = true;
        if (onItem && index != lb->sel) SelectSingle(*lb, index);
        return 0;
    case WM_LBUTTONUP: {
        // A release counts only after a press in the list or while the press that dropped it is
        // still down. That lets the user press, drag to an entry and let go to pick it.
        const bool tracking = lb->captured || lb->buttonHeld;
        // Both flags are cleared before the combo box is told, as it may close or destroy the list
        // in response.
        lb->captured = lb->buttonHeld = false;
        if (tracking && onItem) SendMessageW(lb->combo, kComboListPick, static_cast<WPARAM>(index), 0);
        return 0;
    }
    default:
        // A press of another button outside also closes the list; inside it is ignored.
        if (!inside && (msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN))
            SendMessageW(lb->combo, kComboListCancel, 0, 0);
        return 0;
    }
}

// ---- window procedure ----

LRESULT ListBoxCreate(HWND hwnd, const CREATESTRUCTW* cs, bool comboMode) {
    auto state = std::make_unique<ListBox>();
    state->hwnd = hwnd;
    state->style = static_cast<DWORD>(cs->style);
    // In combo mode the creator passes the combo box's handle as the creation parameter.
    if (comboMode) state->combo = static_cast<HWND>(cs->lpCreateParams);
    state->vscroll = (cs->style & WS_VSCROLL) != 0;
    ListBox* lb = AttachState(hwnd, kListBoxProp, std::move(state));
    // Answering -1 to WM_CREATE makes the window creation fail.
    if (!lb) return -1;
    // Set before the owner is asked, as it is the value offered in WM_MEASUREITEM and the one kept
    // if the owner does not answer.
    lb->itemHeight = DefaultItemHeight(*lb);
    // No horizontal extent is kept: the horizontal bar stays hidden.
    if (cs->style & WS_HSCROLL) ShowScrollBar(hwnd, SB_HORZ, FALSE);
    // Fixed owner-drawn items are measured once, here. Variable ones are measured one by one in
    // ListBoxInsert.
    if ((lb->style & LBS_OWNERDRAWFIXED) && !lb->combo) {
        MEASUREITEMSTRUCT mis{};
        mis.CtlType = ODT_LISTBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        mis.itemWidth = static_cast<UINT>(Client(*lb).right);
        mis.itemHeight = static_cast<UINT>(lb->itemHeight);
        SendMessageW(GetParent(hwnd), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        lb = ListBoxGet(hwnd);
        if (!lb) return -1;
        // Never 0, because geometry divides by it.
        lb->itemHeight = static_cast<int>(std::clamp<UINT>(mis.itemHeight, 1, 32767));
    }
    UpdateScrollBar(*lb);
    return 0;
}

// Shared by both window classes. Messages common to them come first, then a switch for combo lists
// that ends in a return for each message, then the one for stand-alone lists.
LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool comboMode) {
    if (msg == WM_CREATE) return ListBoxCreate(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam), comboMode);
    ListBox* lb = ListBoxGet(hwnd);
    // Covers messages that arrive before WM_CREATE, such as WM_NCCREATE, and after the state is
    // released.
    if (!lb) return DefWindowProcW(hwnd, msg, wParam, lParam);
    // Most LB_ messages carry an item index in wParam. Going through INT_PTR, a WPARAM of -1
    // arrives as -1.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
    case WM_NCDESTROY:
        // lb is gone after this; only the default handling may follow.
        ReleaseState<ListBox>(hwnd, kListBoxProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);

    // ---- items ----
    case LB_ADDSTRING:
        return ListBoxInsert(*lb, ListBoxCount(*lb), lParam);
    case LB_INSERTSTRING:
        if (index == -1) return ListBoxInsert(*lb, ListBoxCount(*lb), lParam);
        // An index equal to the count is valid and appends.
        if (index < 0 || index > ListBoxCount(*lb)) return LB_ERR;
        return ListBoxInsert(*lb, index, lParam);
    case LB_DELETESTRING:
        return ListBoxDelete(*lb, index);
    case LB_RESETCONTENT:
        Reset(*lb);
        return LB_OKAY;
    case LB_GETCOUNT:
        return ListBoxCount(*lb);
    case LB_GETTEXT:
        return ListBoxCopyText(*lb, index, lParam);
    case LB_GETTEXTLEN:
        if (!ListBoxValid(*lb, index)) return LB_ERR;
        // Characters without the terminating zero, or the size of the data value that LB_GETTEXT
        // would copy.
        return HasStrings(*lb) ? static_cast<LRESULT>(lb->items[static_cast<std::size_t>(index)].text.size())
                               : static_cast<LRESULT>(sizeof(ULONG_PTR));
    case LB_SETITEMDATA:
        if (!ListBoxValid(*lb, index)) return LB_ERR;
        lb->items[static_cast<std::size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case LB_GETITEMDATA:
        if (!ListBoxValid(*lb, index)) return LB_ERR;
        return static_cast<LRESULT>(lb->items[static_cast<std::size_t>(index)].data);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return ListBoxFind(*lb, index, lParam, msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (Multi(*lb)) return LB_ERR;
        const int found = ListBoxFind(*lb, index, lParam, false);
        if (found < 0) return LB_ERR;
        SelectSingle(*lb, found);
        EnsureVisible(*lb, found);
        return found;
    }

    // ---- selection ----
    case LB_SETCURSEL:
        if (Multi(*lb)) return LB_ERR;
        if (!ListBoxValid(*lb, index)) {
            SelectSingle(*lb, -1);
            // LB_ERR is the answer even when -1 was passed on purpose to clear the selection. The
            // old caret stays.
            return LB_ERR;
        }
        SelectSingle(*lb, index);
        EnsureVisible(*lb, index);
        return index;
    case LB_GETCURSEL:
        // In multiple selection the focus item is answered, whether selected or not.
        if (Multi(*lb)) return lb->caret;
        return lb->sel;
    case LB_SETSEL: {
        if (!Multi(*lb)) return LB_ERR;
        const int which = static_cast<int>(lParam);
        // -1 sets or clears all items alike, and unlike a single item leaves the caret alone.
        if (which == -1) {
            for (int i = 0; i < ListBoxCount(*lb); ++i) {
                lb->items[static_cast<std::size_t>(i)].selected = wParam != 0;
                RedrawItem(*lb, i, ODA_SELECT);
            }
            return LB_OKAY;
        }
        if (!ListBoxValid(*lb, which)) return LB_ERR;
        lb->items[static_cast<std::size_t>(which)].selected = wParam != 0;
        RedrawItem(*lb, which, ODA_SELECT);
        ListBoxMoveCaret(*lb, which);
        return LB_OKAY;
    }
    case LB_GETSEL:
        if (!ListBoxValid(*lb, index)) return LB_ERR;
        return Selected(*lb, index) ? 1 : 0;
    case LB_GETSELCOUNT:
        if (!Multi(*lb)) return LB_ERR;
        return std::count_if(lb->items.begin(), lb->items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
        if (!Multi(*lb)) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        const int room = static_cast<int>(wParam);
        int n = 0;
        // Writes at most `room` indices in ascending order. A null buffer yields 0.
        for (int i = 0; out && i < ListBoxCount(*lb) && n < room; ++i)
            if (lb->items[static_cast<std::size_t>(i)].selected) out[n++] = i;
        return n;
    }

    // ---- geometry ----
    case LB_SETITEMHEIGHT: {
        const int height = LOWORD(lParam);
        if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
        // Variable lists set the height of one item. Fixed lists ignore the index and change all
        // items together.
        if (Variable(*lb)) {
            if (!ListBoxValid(*lb, index)) return LB_ERR;
            lb->items[static_cast<std::size_t>(index)].height = height;
        } else {
            lb->itemHeight = height;
        }
        // Lower items let more fit on a page, which lowers MaxTop, so top may have to come down
        // with it.
        lb->top = std::clamp(lb->top, 0, MaxTop(*lb));
        UpdateScrollBar(*lb);
        InvalidateRect(hwnd, nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
        if (Variable(*lb)) return ListBoxValid(*lb, index) ? HeightOf(*lb, index) : LB_ERR;
        return lb->itemHeight;
    case LB_GETITEMRECT:
        if (!ListBoxValid(*lb, index) || !lParam) return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = ListBoxItemRect(*lb, index);
        return 1;
    case LB_ITEMFROMPOINT:
        return ItemFromPoint(*lb, lParam);
    case LB_SETTOPINDEX:
        if (!ListBoxValid(*lb, index)) return LB_ERR;
        // SetTop stops at MaxTop, so an item near the end may come into view without becoming the
        // top one.
        SetTop(*lb, index);
        return LB_OKAY;
    case LB_GETTOPINDEX:
        return lb->top;

    // ---- window ----
    case WM_SETFONT:
        // Only the handle is kept; the font is neither copied nor deleted here.
        lb->font = reinterpret_cast<HFONT>(wParam);
        // Owner-drawn lists keep the height their owner chose.
        if (!ListBoxOwnerDrawn(*lb)) lb->itemHeight = DefaultItemHeight(*lb);
        FitIntegralHeight(*lb);
        // Fitting the height resizes the window and so may run foreign code; the state is fetched
        // again before use.
        if ((lb = ListBoxGet(hwnd)) == nullptr) return 0;
        lb->top = std::clamp(lb->top, 0, MaxTop(*lb));
        UpdateScrollBar(*lb);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(lb->font);
    case WM_SIZE:
        // The resize comes from the list itself, in FitIntegralHeight or UpdateScrollBar, and that
        // function goes on with the work.
        if (lb->adjusting) return 0;
        FitIntegralHeight(*lb);
        if ((lb = ListBoxGet(hwnd)) == nullptr) return 0;
        lb->top = std::clamp(lb->top, 0, MaxTop(*lb));
        UpdateScrollBar(*lb);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { ListBoxPaint(*lb, dc); });
        return PaintAnswer(msg);
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_VSCROLL:
        VScroll(*lb, wParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // Finer wheels send less than WHEEL_DELTA (120) at a time. Three messages of 50 add up to
        // 150: one notch, with 30 kept for later.
        lb->wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = lb->wheelRest / WHEEL_DELTA;
        lb->wheelRest -= notches * WHEEL_DELTA;
        // A positive delta means turning away from the user and moves up, hence the minus; each
        // notch moves three items.
        if (notches) SetTop(*lb, lb->top - notches * 3);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        break;
    }

    if (lb->combo) {
        switch (msg) {
        case WM_MOUSEACTIVATE:
            // A click on the dropped list must not activate it, or the combo box would lose its
            // active window.
            return MA_NOACTIVATE;
        case kListTrackMouse:
            // Tells the list whether the press that dropped it is still held, so that its release
            // over an item counts as a pick.
            lb->buttonHeld = wParam != 0;
            lb->captured = false;
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            return ComboMouse(hwnd, msg, lParam);
        case WM_CAPTURECHANGED:
            lb->captured = lb->buttonHeld = false;
            // Losing the capture to another window while still shown cancels the list. When it has
            // been hidden already, no cancel is sent.
            if (reinterpret_cast<HWND>(lParam) != hwnd && IsWindowVisible(hwnd))
                SendMessageW(lb->combo, kComboListCancel, 0, 0);
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
        }
    }

    switch (msg) {
    case WM_SETFOCUS:
        // Set before the redraw, since painting shows the focus rectangle only when it is true.
        lb->focused = true;
        RedrawItem(*lb, lb->caret, ODA_FOCUS);
        ListBoxNotify(*lb, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        lb->focused = false;
        RedrawItem(*lb, lb->caret, ODA_FOCUS);
        // Losing the focus ends a tracked click. With the flag cleared, the later button release
        // sends no LBN_SELCHANGE.
        if (lb->captured) {
            lb->captured = false;
            if (GetCapture() == hwnd) ReleaseCapture();
            if ((lb = ListBoxGet(hwnd)) == nullptr) return 0;
        }
        ListBoxNotify(*lb, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        ButtonDown(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        // Without a tracked click, moving the mouse over a stand-alone list has no effect.
        if (lb->captured) DragTo(*lb, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        ButtonUp(hwnd);
        return 0;
    case WM_LBUTTONDBLCLK:
        // The second press starts no tracking, so the release that follows it sends no further
        // LBN_SELCHANGE.
        ListBoxNotify(*lb, LBN_DBLCLK);
        return 0;
    case WM_CAPTURECHANGED:
        // The capture went elsewhere, so the click is no longer tracked and its release reports
        // nothing.
        if (reinterpret_cast<HWND>(lParam) != hwnd) lb->captured = false;
        return 0;
    case WM_KEYDOWN:
        ListBoxKeyDown(hwnd, static_cast<UINT>(wParam));
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(hwnd, msg, wParam, lParam, false);
}

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(hwnd, msg, wParam, lParam, true);
}

// ---- registration ----

const bool list_box_registered = AddControlClass(WC_LISTBOXW, ListBoxProc, CS_DBLCLKS);
// CS_DBLCLKS makes the system send WM_LBUTTONDBLCLK, which ComboMouse treats like a press.
// CS_SAVEBITS suits a short-lived pop-up: the system may restore what lay beneath it without a
// repaint.
const bool comboListRegistered = AddControlClass(kComboListClass, ComboListProc, CS_DBLCLKS | CS_SAVEBITS);

} // namespace

} // namespace platform::controls
