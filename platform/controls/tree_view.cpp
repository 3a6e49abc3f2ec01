// The "SysTreeView32" window class: its record's life, the check-box images, and the
// window procedure that turns TVM_* messages, painting, focus, scrolling and input into
// the calls of the other tree_view files.
//
// Index: check-box images - scrolling - message dispatch (items, painting, focus and
// scrolling, input, the end) - the procedure and the record's life - registration.
#include <algorithm>
#include <cstring>

#include "platform/controls/control_window.h"
#include "platform/controls/paint_message.h"
#include "platform/controls/tree_view_internal.h"

namespace platform::controls::tree {

namespace {

constexpr LPCWSTR kStateProp = L"Quarnel.TreeView";
constexpr int kWheelRows = 3; // rows per wheel notch

DWORD Style(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

// TVS_CHECKBOXES brings its own state images unless the caller gave others.
void ApplyCheckBoxStyle(Tree& t) {
    if (!(Style(t.hwnd) & TVS_CHECKBOXES) || t.checkImages) return;
    t.checkImages = MakeCheckBoxImages(1); // state image 0 is none
    if (!t.stateImages) t.stateImages = t.checkImages;
    t.defaultHeight = 0;
}

void OnScroll(Tree& t, bool vertical, WORD code) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(t.hwnd, vertical ? SB_VERT : SB_HORZ, &si);
    RECT client{};
    GetClientRect(t.hwnd, &client);
    const int page = vertical ? std::max(1, VisibleRowCount(t)) : std::max<int>(1, client.right);
    const int line = vertical ? 1 : std::max(1, t.indent / 2);
    int pos = vertical ? t.firstRow : t.scrollX;
    switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: return;
    }
    if (vertical) ScrollTo(t, pos, t.scrollX);
    else ScrollTo(t, t.firstRow, pos);
}

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The messages that only change items; the others see the scroll bars brought up to date.
bool ChangesItemsOnly(UINT msg) {
    return msg == TVM_INSERTITEMW || msg == TVM_DELETEITEM || msg == TVM_SETITEMW || msg == TVM_EXPAND ||
           msg == WM_SETFONT || msg == WM_NOTIFY || msg == WM_DESTROY;
}

LRESULT Dispatch(Tree& t, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = t.hwnd;
    if (t.scrollDirty && !ChangesItemsOnly(msg)) UpdateScrollBars(t);
    if (t.dead) return 0;
    switch (msg) {
    // ---- items ----
    case TVM_INSERTITEMW:
        if (!lParam) return 0;
        return reinterpret_cast<LRESULT>(InsertItem(t, *reinterpret_cast<const TVINSERTSTRUCTW*>(lParam)));
    case TVM_DELETEITEM:
        return DeleteItem(t, reinterpret_cast<HTREEITEM>(lParam)) ? TRUE : FALSE;
    case TVM_GETITEMW:
        return lParam && GetItem(t, *reinterpret_cast<TVITEMW*>(lParam)) ? TRUE : FALSE;
    case TVM_SETITEMW:
        return lParam && SetItem(t, *reinterpret_cast<const TVITEMW*>(lParam)) ? TRUE : FALSE;
    case TVM_GETITEMSTATE: {
        const Item* item = Find(t, reinterpret_cast<HTREEITEM>(wParam));
        return item ? static_cast<LRESULT>(item->state & static_cast<UINT>(lParam)) : 0;
    }
    case TVM_GETCOUNT:
        return static_cast<LRESULT>(t.items.size());
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(NextItem(t, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_EXPAND:
        return Expand(t, reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam), false) ? TRUE : FALSE;
    case TVM_SELECTITEM: {
        const auto h = reinterpret_cast<HTREEITEM>(lParam);
        switch (wParam) {
        case TVGN_CARET:
            return SelectItem(t, h, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE: {
            if (h && !Find(t, h)) return FALSE;
            InvalidateItem(t, t.dropHilite);
            t.dropHilite = h;
            InvalidateItem(t, h);
            return TRUE;
        }
        case TVGN_FIRSTVISIBLE: {
            if (!EnsureVisible(t, h)) return FALSE;
            const int row = RowOf(t, Find(t, h));
            if (row < 0) return FALSE;
            ScrollTo(t, row, t.scrollX);
            return TRUE;
        }
        default:
            return FALSE;
        }
    }
    case TVM_ENSUREVISIBLE:
        return EnsureVisible(t, reinterpret_cast<HTREEITEM>(lParam)) ? TRUE : FALSE;
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return FALSE;
        HTREEITEM h;
        std::memcpy(&h, rect, sizeof(h)); // the caller puts the item at the start of the rectangle
        Item* item = Find(t, h);
        const int row = RowOf(t, item);
        if (row < 0) return FALSE;
        const ItemBoxes b = BoxesOf(t, *item, row);
        *rect = wParam ? b.text : b.row;
        return TRUE;
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info) return 0;
        info->hItem = HitTest(t, info->pt, &info->flags);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_GETVISIBLECOUNT:
        return VisibleRowCount(t);
    case TVM_SETIMAGELIST: {
        // The tree does not own the lists it is given; without a state list of the caller's
        // the check boxes of TVS_CHECKBOXES come back.
        const auto list = reinterpret_cast<HIMAGELIST>(lParam);
        HIMAGELIST old = nullptr;
        if (wParam == TVSIL_NORMAL) {
            old = t.normalImages;
            t.normalImages = list;
        } else if (wParam == TVSIL_STATE) {
            old = t.stateImages;
            t.stateImages = list ? list : t.checkImages;
        } else {
            return 0;
        }
        t.defaultHeight = 0;
        LayoutChanged(t);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST:
        if (wParam == TVSIL_NORMAL) return reinterpret_cast<LRESULT>(t.normalImages);
        if (wParam == TVSIL_STATE) return reinterpret_cast<LRESULT>(t.stateImages);
        return 0;
    case TVM_SETITEMHEIGHT: {
        const int old = ItemHeight(t);
        int h = static_cast<int>(static_cast<short>(LOWORD(wParam)));
        if (h == -1) {
            t.customHeight = 0;
        } else {
            h = std::max(h, 1);
            if (!(Style(hwnd) & TVS_NONEVENHEIGHT) && h > 1) h &= ~1; // odd heights round down
            t.customHeight = h;
        }
        LayoutChanged(t);
        return old;
    }
    case TVM_GETITEMHEIGHT:
        return ItemHeight(t);
    case TVM_SETINDENT: {
        t.indent = std::clamp(static_cast<int>(wParam), 4, 200);
        LayoutChanged(t);
        return 0;
    }
    case TVM_GETINDENT:
        return t.indent;
    case TVM_EDITLABELW:
        return reinterpret_cast<LRESULT>(EditLabel(t, reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(t.edit);
    case TVM_ENDEDITLABELNOW: {
        const bool was = t.edit != nullptr;
        EndEdit(t, wParam != 0);
        return was ? TRUE : FALSE;
    }

    // ---- painting ----
    case WM_PAINT:
    case WM_PRINTCLIENT:
    case WM_ERASEBKGND:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT& area) { Paint(t, dc, area); });
        return PaintAnswer(msg);
    case WM_SETFONT:
        t.font = reinterpret_cast<HFONT>(wParam);
        if (t.boldFont) DeleteObject(t.boldFont);
        t.boldFont = nullptr;
        ForgetTextWidths(t);
        LayoutChanged(t);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(t.font ? t.font : DefaultControlFont());
    case WM_SIZE:
        UpdateScrollBars(t);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_STYLECHANGED:
        if (wParam == static_cast<WPARAM>(GWL_STYLE)) {
            ApplyCheckBoxStyle(t);
            LayoutChanged(t);
        }
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;

    // ---- focus and scrolling ----
    case WM_SETFOCUS: {
        t.focused = true;
        InvalidateItem(t, t.caret);
        NMHDR header{};
        Notify(t, header, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        t.focused = false;
        if (t.pendingEdit) {
            KillTimer(hwnd, kEditTimer);
            t.pendingEdit = nullptr;
        }
        InvalidateItem(t, t.caret);
        NMHDR header{};
        Notify(t, header, NM_KILLFOCUS);
        return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (!lParam) OnScroll(t, msg == WM_VSCROLL, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
        if (notches) ScrollTo(t, t.firstRow - notches * kWheelRows, t.scrollX);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;

    // ---- input ----
    case WM_LBUTTONDOWN:
        OnButtonDown(t, Press::Left, PointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnButtonDown(t, Press::Right, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(t, Press::Left, PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnButtonUp(t, Press::Right, PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(t, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(t, wParam, PointOf(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) {
            t.press = Press::None;
            t.pressItem = nullptr;
        }
        return 0;
    case WM_CANCELMODE:
        CancelPress(t);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(t, static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        return 0; // no incremental search: typed characters do nothing
    case WM_TIMER:
        if (wParam == kEditTimer) {
            OnEditTimer(t);
            return 0;
        }
        break;

    // ---- the end ----
    case WM_DESTROY:
        EndEdit(t, true);
        if (!t.dead) DeleteItem(t, TVI_ROOT); // the parent hears TVN_DELETEITEM for every item
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK TreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Tree* t = TreeOf(hwnd);
    if (!t) {
        if (msg == WM_NCCREATE) {
            auto fresh = std::make_unique<Tree>();
            fresh->hwnd = hwnd;
            if (!AttachState(hwnd, kStateProp, std::move(fresh))) return FALSE;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_CREATE) {
        ApplyCheckBoxStyle(*t);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    ++t->busy;
    LRESULT result = 0;
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, kStateProp);
        t->dead = true;
        if (t->checkImages) ImageList_Destroy(t->checkImages);
        if (t->boldFont) DeleteObject(t->boldFont);
        t->checkImages = nullptr;
        t->boldFont = nullptr;
        result = DefWindowProcW(hwnd, msg, wParam, lParam);
    } else {
        result = Dispatch(*t, msg, wParam, lParam);
    }
    if (--t->busy == 0 && t->dead) {
        std::unique_ptr<Tree> owned(t);
    }
    return result;
}

const bool registered = AddControlClass(WC_TREEVIEWW, TreeProc, CS_DBLCLKS);

} // namespace

Tree* TreeOf(HWND hwnd) {
    return StateOf<Tree>(hwnd, kStateProp);
}

} // namespace platform::controls::tree
