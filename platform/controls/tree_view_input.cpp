// The tree view's input: mouse clicks (expand buttons, check boxes, selection, NM_CLICK,
// NM_DBLCLK, NM_RCLICK), keyboard navigation and in-place label editing with an "Edit"
// child.
//
// A click is decided when the button comes up over the tree, as the system's tree does
// after its drag check: NM_CLICK goes first and the selection or the check box changes
// after it (unless the parent answered it with a non-zero value), so a parent that reads
// the selection in NM_CLICK still sees the old one. A press on an expand button toggles
// at once and is no click. Moving the pointer more than the drag distance drops the click
// (the tree offers no dragging).
//
// Index: the editor's subclass - mouse - keyboard - label editing.
#include <algorithm>
#include <cstdlib>

#include "platform/controls/tree_view_internal.h"

namespace platform::controls::tree {

namespace {

LRESULT SimpleNotify(Tree& t, UINT code) {
    NMHDR header{};
    return Notify(t, header, code);
}

void StopEditTimer(Tree& t) {
    if (t.pendingEdit) KillTimer(t.hwnd, kEditTimer);
    t.pendingEdit = nullptr;
}

// The editor's own keys: Enter keeps the text, Escape drops it, losing the focus keeps it.
// The tree is reached through its messages so that its record's life is looked after.
LRESULT CALLBACK EditorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR ref) {
    const HWND tree = reinterpret_cast<HWND>(ref);
    switch (msg) {
    case WM_GETDLGCODE:
        return DefSubclassProc(hwnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            SendMessageW(tree, TVM_ENDEDITLABELNOW, wParam == VK_ESCAPE ? TRUE : FALSE, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L'\r' || wParam == 27) return 0; // already handled as keys
        break;
    case WM_KILLFOCUS: {
        const LRESULT r = DefSubclassProc(hwnd, msg, wParam, lParam);
        if (IsWindow(tree)) SendMessageW(tree, TVM_ENDEDITLABELNOW, FALSE, 0);
        return r;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, EditorProc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

void SelectRow(Tree& t, int row) {
    const auto& rows = Rows(t);
    if (rows.empty()) return;
    row = std::clamp(row, 0, static_cast<int>(rows.size()) - 1);
    SelectItem(t, rows[static_cast<std::size_t>(row)]->handle, TVC_BYKEYBOARD);
}

} // namespace

void CancelPress(Tree& t) {
    const bool had = t.press != Press::None;
    t.press = Press::None;
    t.pressItem = nullptr;
    if (had && GetCapture() == t.hwnd) ReleaseCapture();
}

void OnButtonDown(Tree& t, Press button, POINT pt) {
    StopEditTimer(t);
    if (t.edit) EndEdit(t, false);
    if (t.dead) return;
    const bool hadFocus = t.focused;
    if (GetFocus() != t.hwnd) SetFocus(t.hwnd);
    if (t.dead) return;
    UINT flags = 0;
    const HTREEITEM h = HitTest(t, pt, &flags);
    if (button == Press::Left && h && (flags & TVHT_ONITEMBUTTON)) {
        Expand(t, h, TVE_TOGGLE, true);
        return;
    }
    t.press = button;
    t.pressItem = h;
    t.pressFlags = flags;
    t.pressPoint = pt;
    t.pressOnCaret = hadFocus && h && h == t.caret;
    SetCapture(t.hwnd);
}

void OnMouseMove(Tree& t, WPARAM keys, POINT pt) {
    if (t.press == Press::None) return;
    const WPARAM held = t.press == Press::Left ? MK_LBUTTON : MK_RBUTTON;
    if (!(keys & held)) {
        CancelPress(t); // the release went elsewhere
        return;
    }
    if (std::abs(pt.x - t.pressPoint.x) > GetSystemMetrics(SM_CXDRAG) ||
        std::abs(pt.y - t.pressPoint.y) > GetSystemMetrics(SM_CYDRAG))
        CancelPress(t);
}

void OnButtonUp(Tree& t, Press button, POINT pt) {
    if (t.press != button) return;
    const HTREEITEM h = t.pressItem;
    const UINT flags = t.pressFlags;
    const bool onCaret = t.pressOnCaret;
    CancelPress(t);
    if (button == Press::Right) {
        if (SimpleNotify(t, NM_RCLICK) == 0 && !t.dead) {
            POINT screen = pt;
            ClientToScreen(t.hwnd, &screen);
            SendMessageW(t.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(t.hwnd), MAKELPARAM(screen.x, screen.y));
        }
        return;
    }
    if (SimpleNotify(t, NM_CLICK) != 0 || t.dead || !Find(t, h)) return;
    if ((flags & TVHT_ONITEMSTATEICON) && (Style(t) & TVS_CHECKBOXES)) {
        ToggleCheck(t, h);
        return;
    }
    if (!(flags & TVHT_ONITEM)) return;
    SelectItem(t, h, TVC_BYMOUSE);
    if (t.dead) return;
    // A click on the label of the item that was already selected starts editing it, once
    // the double-click time has passed without a second click.
    if (onCaret && (flags & TVHT_ONITEMLABEL) && (Style(t) & TVS_EDITLABELS) && t.caret == h) {
        t.pendingEdit = h;
        SetTimer(t.hwnd, kEditTimer, GetDoubleClickTime(), nullptr);
    }
}

void OnDoubleClick(Tree& t, POINT pt) {
    StopEditTimer(t);
    UINT flags = 0;
    const HTREEITEM h = HitTest(t, pt, &flags);
    if (h && (flags & TVHT_ONITEMBUTTON)) {
        Expand(t, h, TVE_TOGGLE, true);
        return;
    }
    if (h && (flags & TVHT_ONITEMSTATEICON) && (Style(t) & TVS_CHECKBOXES)) {
        ToggleCheck(t, h); // the second click of a double click flips the box back
        return;
    }
    if (SimpleNotify(t, NM_DBLCLK) != 0 || t.dead) return;
    if (h && (flags & TVHT_ONITEM) && Find(t, h)) Expand(t, h, TVE_TOGGLE, true);
}

void OnEditTimer(Tree& t) {
    const HTREEITEM h = t.pendingEdit;
    StopEditTimer(t);
    if (h && h == t.caret && t.focused) EditLabel(t, h);
}

void OnKeyDown(Tree& t, UINT vk) {
    NMTVKEYDOWN key{};
    key.wVKey = static_cast<WORD>(vk);
    Notify(t, key.hdr, TVN_KEYDOWN);
    if (t.dead) return;
    Item* caret = Find(t, t.caret);
    const int row = RowOf(t, caret);
    const int page = std::max(1, VisibleRowCount(t) - 1);
    switch (vk) {
    case VK_UP:
        SelectRow(t, row < 0 ? 0 : row - 1);
        break;
    case VK_DOWN:
        SelectRow(t, row < 0 ? 0 : row + 1);
        break;
    case VK_HOME:
        SelectRow(t, 0);
        break;
    case VK_END:
        SelectRow(t, static_cast<int>(Rows(t).size()) - 1);
        break;
    case VK_PRIOR:
        SelectRow(t, row < 0 ? 0 : row - page);
        break;
    case VK_NEXT:
        SelectRow(t, row < 0 ? 0 : row + page);
        break;
    case VK_LEFT:
    case VK_BACK:
        if (!caret) break;
        if (vk == VK_LEFT && IsExpanded(*caret) && HasChildren(*caret)) Expand(t, caret->handle, TVE_COLLAPSE, true);
        else if (caret->parent) SelectItem(t, caret->parent->handle, TVC_BYKEYBOARD);
        break;
    case VK_RIGHT:
        if (!caret) break;
        if (!IsExpanded(*caret)) Expand(t, caret->handle, TVE_EXPAND, true);
        else if (HasChildren(*caret)) SelectItem(t, caret->children.front()->handle, TVC_BYKEYBOARD);
        break;
    case VK_ADD:
        if (caret) Expand(t, caret->handle, TVE_EXPAND, true);
        break;
    case VK_SUBTRACT:
        if (caret) Expand(t, caret->handle, TVE_COLLAPSE, true);
        break;
    case VK_SPACE:
        if (caret && (Style(t) & TVS_CHECKBOXES)) ToggleCheck(t, caret->handle);
        break;
    case VK_F2:
        if (caret) EditLabel(t, caret->handle);
        break;
    case VK_RETURN:
        SimpleNotify(t, NM_RETURN);
        break;
    default:
        break;
    }
}

HWND EditLabel(Tree& t, HTREEITEM h) {
    if (!(Style(t) & TVS_EDITLABELS) || !Find(t, h)) return nullptr;
    StopEditTimer(t);
    if (t.edit) EndEdit(t, false);
    if (t.dead || !Find(t, h)) return nullptr;
    if (t.caret != h) SelectItem(t, h, TVC_UNKNOWN);
    if (t.dead || !Find(t, h)) return nullptr;
    EnsureVisible(t, h);
    Item* item = Find(t, h);
    if (t.dead || !item) return nullptr;

    NMTVDISPINFOW info{};
    info.item = Describe(item);
    info.item.mask |= TVIF_TEXT;
    std::wstring text = item->text;
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size()) + 1;
    if (Notify(t, info.hdr, TVN_BEGINLABELEDITW) || t.dead) return nullptr;
    item = Find(t, h);
    const int row = RowOf(t, item);
    if (!item || row < 0) return nullptr;

    const ItemBoxes b = BoxesOf(t, *item, row);
    RECT client{};
    GetClientRect(t.hwnd, &client);
    const int width = std::min<int>(std::max<int>(b.text.right - b.text.left + 24, 60), client.right - b.text.left);
    HWND edit = CreateWindowExW(0, WC_EDITW, item->text.c_str(), WS_CHILD | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL,
                                b.text.left, b.text.top, std::max(width, 8), b.text.bottom - b.text.top, t.hwnd,
                                nullptr, nullptr, nullptr);
    if (!edit) return nullptr;
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(t, *item)), FALSE);
    SetWindowSubclass(edit, EditorProc, 1, reinterpret_cast<DWORD_PTR>(t.hwnd));
    t.edit = edit;
    t.editItem = h;
    SendMessageW(edit, EM_SETSEL, 0, -1);
    ShowWindow(edit, SW_SHOW);
    InvalidateItem(t, h);
    SetFocus(edit);
    return t.dead ? nullptr : t.edit;
}

void EndEdit(Tree& t, bool cancel) {
    if (!t.edit || t.ending) return;
    t.ending = true;
    const HWND edit = t.edit;
    const HTREEITEM h = t.editItem;
    std::wstring text = WindowText(edit);
    LRESULT keep = 0;
    if (const Item* item = Find(t, h)) {
        NMTVDISPINFOW info{};
        info.item = Describe(item);
        info.item.mask |= TVIF_TEXT;
        info.item.pszText = cancel ? nullptr : text.data();
        info.item.cchTextMax = cancel ? 0 : static_cast<int>(text.size()) + 1;
        keep = Notify(t, info.hdr, TVN_ENDLABELEDITW);
    }
    if (t.dead) return; // the editor went with the tree
    if (keep && !cancel) {
        if (Item* item = Find(t, h)) {
            item->text = text.c_str(); // up to a terminator the parent may have put in
            item->textWidth = -1;
            LayoutChanged(t);
        }
    }
    t.edit = nullptr;
    t.editItem = nullptr;
    const bool hadFocus = GetFocus() == edit;
    if (IsWindow(edit)) DestroyWindow(edit);
    if (hadFocus && !t.dead) SetFocus(t.hwnd);
    t.ending = false;
    if (!t.dead) InvalidateItem(t, h);
}

} // namespace platform::controls::tree
