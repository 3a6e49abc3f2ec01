// The "SysListView32" window class: its record and its header child, and the window
// procedure that turns LVM_* messages, the header's notices, painting, focus, scrolling and
// input into the calls of the other list_view files.
//
// Only the report view is offered: a list of another view style is drawn as a report too.
// The header's notices reach the list's parent as well (forwarded unchanged, before the
// list acts on them): HDN_ITEMCHANGED brings a dragged width to the column, HDN_ITEMCLICK
// becomes LVN_COLUMNCLICK, HDN_DIVIDERDBLCLICK fits the column to its texts.
//
// Index: the record - the header - message dispatch (items, columns, geometry, looks,
// painting, focus and scrolling, input, the end) - registration.
#include <algorithm>
#include <cwchar>

#include "platform/controls/list_view_internal.h"

namespace platform::controls::listview {

List::~List() {
    if (checkImages) ImageList_Destroy(checkImages);
}

DWORD Style(const List& l) {
    return static_cast<DWORD>(GetWindowLongW(l.hwnd, GWL_STYLE));
}

bool OwnerData(const List& l) {
    return (Style(l) & LVS_OWNERDATA) != 0;
}

namespace {

constexpr int kHeaderId = 0;

POINT ListViewPointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// ---- the header ----

DWORD HeaderStyle(DWORD listStyle) {
    return WS_CHILD | HDS_HORZ | HDS_FULLDRAG | ((listStyle & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS) |
           ((listStyle & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE);
}

void CreateHeader(List& l) {
    l.header = CreateWindowExW(0, WC_HEADERW, L"", HeaderStyle(Style(l)), 0, 0, 0, 0, l.hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHeaderId)), nullptr, nullptr);
    if (l.header) SendMessageW(l.header, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(l)), FALSE);
}

LRESULT OnHeaderNotify(List& l, WPARAM wParam, NMHDR* nm) {
    HWND parent = GetParent(l.hwnd);
    const LRESULT answer = parent ? SendMessageW(parent, WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(nm)) : 0;
    if (l.dead) return answer;
    const auto* h = reinterpret_cast<const NMHEADERW*>(nm);
    const bool column = h->iItem >= 0 && h->iItem < static_cast<int>(l.columns.size());
    switch (nm->code) {
    case HDN_ITEMCHANGEDW:
        if (column && h->pitem && (h->pitem->mask & HDI_WIDTH)) {
            l.columns[static_cast<std::size_t>(h->iItem)].width = std::max(0, h->pitem->cxy);
            LayoutChanged(l);
        }
        return 0;
    case HDN_ITEMCLICKW: {
        if (!column) return 0;
        NMLISTVIEW click{};
        click.iItem = -1;
        click.iSubItem = h->iItem;
        Notify(l, click.hdr, LVN_COLUMNCLICK);
        return 0;
    }
    case HDN_DIVIDERDBLCLICKW:
        if (column) SetColumnWidth(l, h->iItem, LVSCW_AUTOSIZE);
        return 0;
    default:
        return answer;
    }
}

// ---- message dispatch ----

// The messages that only change items; the others see the scroll bars brought up to date
// first, so that filling a list item by item stays linear.
bool ChangesItemsOnly(UINT msg) {
    switch (msg) {
    case LVM_INSERTITEMW:
    case LVM_SETITEMW:
    case LVM_SETITEMTEXTW:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SETITEMSTATE:
    case LVM_SETITEMCOUNT:
    case LVM_INSERTCOLUMNW:
    case LVM_SETCOLUMNW:
    case LVM_DELETECOLUMN:
    case LVM_SETIMAGELIST:
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
    case WM_SETFONT:
    case WM_NOTIFY:
    case WM_DESTROY:
        return true;
    default:
        return false;
    }
}

HIMAGELIST SetImageList(List& l, WPARAM which, HIMAGELIST list) {
    HIMAGELIST old = nullptr;
    switch (which) {
    case LVSIL_NORMAL:
        old = l.normalImages;
        l.normalImages = list;
        break;
    case LVSIL_SMALL:
        old = l.smallImages;
        l.smallImages = list;
        break;
    case LVSIL_STATE:
        old = l.stateImages;
        l.stateImages = (!list && (l.exStyle & LVS_EX_CHECKBOXES)) ? l.checkImages : list;
        break;
    default:
        return nullptr;
    }
    l.rowHeight = 0;
    LayoutChanged(l);
    return old == l.checkImages ? nullptr : old;
}

HIMAGELIST GetImageList(const List& l, WPARAM which) {
    switch (which) {
    case LVSIL_NORMAL:
        return l.normalImages;
    case LVSIL_SMALL:
        return l.smallImages;
    case LVSIL_STATE:
        return l.stateImages;
    default:
        return nullptr;
    }
}

COLORREF SetColor(List& l, COLORREF& field, LPARAM value) {
    field = static_cast<COLORREF>(value);
    InvalidateRect(l.hwnd, nullptr, FALSE);
    return TRUE;
}

// The list's own image lists go with it unless the caller shares them.
void DestroyImageLists(List& l) {
    if (Style(l) & LVS_SHAREIMAGELISTS) return;
    for (HIMAGELIST* list : {&l.normalImages, &l.smallImages, &l.stateImages}) {
        if (*list && *list != l.checkImages) ImageList_Destroy(*list);
        *list = nullptr;
    }
}

LRESULT ListViewDispatch(List& l, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = l.hwnd;
    if (l.layoutDirty && l.created && !ChangesItemsOnly(msg)) UpdateLayout(l);
    if (l.dead) return 0;
    if (PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT& area) { Paint(l, dc, area); }))
        return PaintAnswer(msg);
    auto* item = reinterpret_cast<LVITEMW*>(lParam);
    auto* column = reinterpret_cast<LVCOLUMNW*>(lParam);
    switch (msg) {
    // ---- items ----
    case LVM_GETITEMCOUNT:
        return ItemCount(l);
    case LVM_INSERTITEMW:
        return item ? InsertItem(l, *item) : -1;
    case LVM_SETITEMW:
        return item && SetItem(l, *item) ? TRUE : FALSE;
    case LVM_GETITEMW:
        return item && GetItem(l, *item) ? TRUE : FALSE;
    case LVM_SETITEMTEXTW: {
        if (!item) return FALSE;
        LVITEMW text = *item;
        text.mask = LVIF_TEXT;
        text.iItem = static_cast<int>(wParam);
        return SetItem(l, text) ? TRUE : FALSE;
    }
    case LVM_GETITEMTEXTW: {
        if (!item || !item->pszText || item->cchTextMax <= 0) return 0;
        LVITEMW text = *item;
        text.mask = LVIF_TEXT;
        text.iItem = static_cast<int>(wParam);
        if (!GetItem(l, text)) {
            item->pszText[0] = L'\0';
            return 0;
        }
        return static_cast<LRESULT>(wcsnlen(item->pszText, static_cast<std::size_t>(item->cchTextMax)));
    }
    case LVM_DELETEITEM:
        return DeleteItem(l, static_cast<int>(wParam)) ? TRUE : FALSE;
    case LVM_DELETEALLITEMS:
        DeleteAllItems(l);
        return TRUE;
    case LVM_SETITEMCOUNT:
        SetItemCount(l, static_cast<int>(wParam), static_cast<UINT>(lParam));
        return TRUE;
    case LVM_SETITEMSTATE:
        if (!item) return FALSE;
        if (static_cast<int>(wParam) == -1) {
            ChangeAllStates(l, item->state, item->stateMask);
            return TRUE;
        }
        return ChangeState(l, static_cast<int>(wParam), item->state, item->stateMask) ? TRUE : FALSE;
    case LVM_GETITEMSTATE:
        return static_cast<LRESULT>(StateOf(l, static_cast<int>(wParam)) & static_cast<UINT>(lParam));
    case LVM_GETNEXTITEM:
        return NextItem(l, static_cast<int>(wParam), LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT:
        return SelectedCount(l);
    case LVM_GETSELECTIONMARK:
        return l.mark;
    case LVM_SETSELECTIONMARK: {
        const int old = l.mark;
        l.mark = ValidItem(l, static_cast<int>(lParam)) ? static_cast<int>(lParam) : -1;
        return old;
    }
    case LVM_GETCALLBACKMASK:
        return static_cast<LRESULT>(l.callbackMask);
    case LVM_SETCALLBACKMASK:
        l.callbackMask = static_cast<UINT>(wParam) & ~static_cast<UINT>(LVIS_FOCUSED | LVIS_SELECTED);
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;

    // ---- columns ----
    case LVM_INSERTCOLUMNW:
        return column ? InsertColumn(l, static_cast<int>(wParam), *column) : -1;
    case LVM_SETCOLUMNW:
        return column && SetColumn(l, static_cast<int>(wParam), *column) ? TRUE : FALSE;
    case LVM_GETCOLUMNW:
        return column && GetColumn(l, static_cast<int>(wParam), *column) ? TRUE : FALSE;
    case LVM_DELETECOLUMN:
        return DeleteColumn(l, static_cast<int>(wParam)) ? TRUE : FALSE;
    case LVM_GETCOLUMNWIDTH: {
        const int c = static_cast<int>(wParam);
        return c >= 0 && c < static_cast<int>(l.columns.size()) ? l.columns[static_cast<std::size_t>(c)].width
                                                                : 0;
    }
    case LVM_SETCOLUMNWIDTH:
        return SetColumnWidth(l, static_cast<int>(wParam), static_cast<int>(lParam)) ? TRUE : FALSE;
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(l.header);

    // ---- geometry ----
    case LVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        return r && ItemRect(l, static_cast<int>(wParam), r->left, *r) ? TRUE : FALSE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        return r && SubItemRect(l, static_cast<int>(wParam), r->top, r->left, *r) ? TRUE : FALSE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) return -1;
        const LVHITTESTINFO hit = HitTest(l, info->pt, msg == LVM_SUBITEMHITTEST);
        info->flags = hit.flags;
        info->iItem = hit.iItem;
        info->iSubItem = hit.iSubItem;
        return hit.iItem;
    }
    case LVM_ENSUREVISIBLE:
        return EnsureVisible(l, static_cast<int>(wParam), lParam != 0) ? TRUE : FALSE;
    case LVM_SCROLL: {
        const int dy = static_cast<int>(lParam);
        int rows = dy / RowHeight(l);
        if (rows == 0 && dy != 0) rows = dy > 0 ? 1 : -1;
        ScrollTo(l, l.top + rows, l.scrollX + static_cast<int>(wParam));
        return TRUE;
    }
    case LVM_REDRAWITEMS:
        for (int i = std::max(0, static_cast<int>(wParam)); i <= static_cast<int>(lParam) && i < ItemCount(l);
             ++i)
            InvalidateItem(l, i);
        return TRUE;
    case LVM_UPDATE:
        InvalidateItem(l, static_cast<int>(wParam));
        return TRUE;
    case LVM_GETTOPINDEX:
        return l.top;
    case LVM_GETCOUNTPERPAGE:
        return VisibleRowCount(l);

    // ---- looks ----
    case LVM_SETIMAGELIST:
        return reinterpret_cast<LRESULT>(SetImageList(l, wParam, reinterpret_cast<HIMAGELIST>(lParam)));
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(GetImageList(l, wParam));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = l.exStyle;
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        l.exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        if ((old ^ l.exStyle) & LVS_EX_CHECKBOXES) ApplyCheckBoxes(l, (l.exStyle & LVS_EX_CHECKBOXES) != 0);
        LayoutChanged(l);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(l.exStyle);
    case LVM_GETBKCOLOR:
        return static_cast<LRESULT>(l.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : l.background);
    case LVM_SETBKCOLOR:
        return SetColor(l, l.background, lParam);
    case LVM_GETTEXTCOLOR:
        return static_cast<LRESULT>(l.textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : l.textColor);
    case LVM_SETTEXTCOLOR:
        return SetColor(l, l.textColor, lParam);
    case LVM_GETTEXTBKCOLOR:
        return static_cast<LRESULT>(l.textBackground);
    case LVM_SETTEXTBKCOLOR:
        return SetColor(l, l.textBackground, lParam);
    case WM_NOTIFY: {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        if (nm && l.header && nm->hwndFrom == l.header) return OnHeaderNotify(l, wParam, nm);
        break;
    }
    case WM_SETFONT:
        l.font = reinterpret_cast<HFONT>(wParam);
        l.rowHeight = 0;
        if (l.header) SendMessageW(l.header, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(l)), lParam);
        LayoutChanged(l);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(l.font);
    case WM_SIZE:
        UpdateLayout(l);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_STYLECHANGED:
        if (wParam == static_cast<WPARAM>(GWL_STYLE) && l.header) {
            const DWORD keep = static_cast<DWORD>(GetWindowLongW(l.header, GWL_STYLE)) &
                               ~static_cast<DWORD>(HDS_BUTTONS | WS_VISIBLE);
            SetWindowLongW(l.header, GWL_STYLE,
                           static_cast<LONG>(keep | (HeaderStyle(Style(l)) & (HDS_BUTTONS))));
            LayoutChanged(l);
            UpdateLayout(l);
        }
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;

    // ---- focus and scrolling ----
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        l.focused = msg == WM_SETFOCUS;
        InvalidateRect(hwnd, nullptr, FALSE);
        NMHDR header{};
        Notify(l, header, l.focused ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (!lParam) OnScroll(l, msg == WM_VSCROLL, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(l, static_cast<short>(HIWORD(wParam)));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;

    // ---- input ----
    case WM_LBUTTONDOWN:
        OnButtonDown(l, Press::Left, wParam, ListViewPointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnButtonDown(l, Press::Right, wParam, ListViewPointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(l, Press::Left, ListViewPointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnButtonUp(l, Press::Right, ListViewPointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(l, wParam, ListViewPointOf(lParam));
        return 0;
    case WM_MOUSEMOVE: {
        const WPARAM held = l.press == Press::Left ? MK_LBUTTON : MK_RBUTTON;
        if (l.press != Press::None && !(wParam & held)) CancelPress(l); // the release went elsewhere
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) {
            l.press = Press::None;
            l.pressItem = -1;
        }
        return 0;
    case WM_CANCELMODE:
        CancelPress(l);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(l, static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        return 0; // no incremental search

    // ---- the end ----
    case WM_CREATE:
        CreateHeader(l);
        l.created = true;
        break;
    case WM_DESTROY:
        DeleteAllItems(l); // the parent hears of every item
        if (!l.dead) DestroyImageLists(l);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// ---- registration ----

const bool registered = AddControlClass(WC_LISTVIEWW, &RecordProc<List, ListViewDispatch>, CS_DBLCLKS);

} // namespace

} // namespace platform::controls::listview
