// The list view's geometry in its report view: the header along the top (moved left with the
// horizontal scroll), one row per item below it, columns in the header's order of items;
// rectangles of items and cells, hit testing, the scroll bars (rows vertically, pixels
// horizontally), the wheel, and the widths LVSCW_AUTOSIZE gives.
#include <algorithm>

#include "platform/controls/list_view_internal.h"

namespace platform::controls::listview {

namespace {

constexpr int kWheelRows = 3;   // rows per wheel notch
constexpr int kLineWidth = 16;  // pixels per horizontal scroll line
constexpr int kLabelMargin = 2; // before the first column's text
constexpr int kCellMargin = 6;  // either side of a subitem's text
constexpr int kStateGap = 2;    // left of the state image

RECT Client(const List& l) {
    RECT r{};
    GetClientRect(l.hwnd, &r);
    return r;
}

int IconWidth(HIMAGELIST list) {
    int cx = 0, cy = 0;
    return (list && ImageList_GetIconSize(list, &cx, &cy)) ? cx : 0;
}

int IconHeight(HIMAGELIST list) {
    int cx = 0, cy = 0;
    return (list && ImageList_GetIconSize(list, &cx, &cy)) ? cy : 0;
}

int TextExtent(HDC dc, const std::wstring& text) {
    SIZE size{0, 0};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

HFONT FontOf(const List& l) {
    return l.font ? l.font : DefaultControlFont();
}

int RowHeight(List& l) {
    if (l.rowHeight <= 0) {
        const int text = std::max(1, FontLineHeight(FontOf(l))) + 3;
        const int icon = std::max(IconHeight(l.smallImages), IconHeight(l.stateImages)) + 1;
        l.rowHeight = std::max(text, icon);
    }
    return l.rowHeight;
}

int HeaderHeight(const List& l) {
    if (!l.header || !(GetWindowLongW(l.header, GWL_STYLE) & WS_VISIBLE)) return 0;
    RECT r{};
    GetWindowRect(l.header, &r);
    return r.bottom - r.top;
}

int VisibleRowCount(List& l) {
    const RECT c = Client(l);
    return std::max(0, static_cast<int>(c.bottom) - HeaderHeight(l)) / RowHeight(l);
}

int TotalWidth(const List& l) {
    int w = 0;
    for (const Column& c : l.columns)
        w += c.width;
    return w;
}

int ColumnLeft(const List& l, int column) {
    int x = -l.scrollX;
    for (int k = 0; k < column && k < static_cast<int>(l.columns.size()); ++k)
        x += l.columns[static_cast<std::size_t>(k)].width;
    return x;
}

int ColumnOfSubItem(const List& l, int subItem) {
    for (std::size_t c = 0; c < l.columns.size(); ++c)
        if (l.columns[c].subItem == subItem) return static_cast<int>(c);
    return -1;
}

RECT RowRect(List& l, int i) {
    const int h = RowHeight(l);
    const int y = HeaderHeight(l) + (i - l.top) * h;
    return RECT{-l.scrollX, y, TotalWidth(l) - l.scrollX, y + h};
}

RECT CellRect(List& l, int i, int column) {
    RECT r = RowRect(l, i);
    if (column < 0 || column >= static_cast<int>(l.columns.size()))
        return RECT{r.left, r.top, r.left, r.bottom};
    r.left = ColumnLeft(l, column);
    r.right = r.left + l.columns[static_cast<std::size_t>(column)].width;
    return r;
}

ItemParts PartsOf(List& l, int i) {
    const RECT cell = CellRect(l, i, 0);
    ItemParts p{};
    int x = cell.left;
    if (!OwnerData(l) && ValidItem(l, i))
        x += l.rows[static_cast<std::size_t>(i)].indent * IconWidth(l.smallImages);
    p.stateIcon = RECT{x, cell.top, x, cell.bottom};
    if (l.stateImages) {
        p.stateIcon.left = x + kStateGap;
        p.stateIcon.right = p.stateIcon.left + IconWidth(l.stateImages);
        x = p.stateIcon.right;
    }
    p.icon = RECT{x, cell.top, x + IconWidth(l.smallImages), cell.bottom};
    x = p.icon.right;
    p.label = RECT{x, cell.top, std::max<int>(x, cell.right), cell.bottom};
    // Parts never reach past the column.
    for (RECT* r : {&p.stateIcon, &p.icon, &p.label}) {
        r->left = std::min(r->left, cell.right);
        r->right = std::min(r->right, cell.right);
    }
    return p;
}

bool ItemRect(List& l, int i, int code, RECT& out) {
    if (!ValidItem(l, i)) return false;
    const ItemParts p = PartsOf(l, i);
    switch (code) {
    case LVIR_BOUNDS:
        out = RowRect(l, i);
        return true;
    case LVIR_ICON:
        out = p.icon;
        return true;
    case LVIR_LABEL:
        out = p.label;
        return true;
    case LVIR_SELECTBOUNDS:
        if (l.exStyle & LVS_EX_FULLROWSELECT) {
            out = RowRect(l, i);
            out.left = p.icon.left;
        } else {
            out = RECT{p.icon.left, p.label.top, p.label.right, p.label.bottom};
        }
        return true;
    default:
        return false;
    }
}

bool SubItemRect(List& l, int i, int subItem, int code, RECT& out) {
    if (!ValidItem(l, i)) return false;
    if (subItem == 0) {
        if (code == LVIR_BOUNDS) {
            out = RowRect(l, i); // the first cell's bounds are the whole row's
            return true;
        }
        return ItemRect(l, i, code, out);
    }
    const int column = ColumnOfSubItem(l, subItem);
    if (column < 0) return false;
    out = CellRect(l, i, column);
    if (code == LVIR_ICON) out.right = out.left;
    return code == LVIR_BOUNDS || code == LVIR_ICON || code == LVIR_LABEL || code == LVIR_SELECTBOUNDS;
}

LVHITTESTINFO HitTest(List& l, POINT pt, bool subItems) {
    LVHITTESTINFO info{};
    info.pt = pt;
    info.iItem = -1;
    info.iSubItem = 0;
    const RECT c = Client(l);
    if (pt.x < 0) info.flags |= LVHT_TOLEFT;
    if (pt.x >= c.right) info.flags |= LVHT_TORIGHT;
    if (pt.y < 0) info.flags |= LVHT_ABOVE;
    if (pt.y >= c.bottom) info.flags |= LVHT_BELOW;
    if (info.flags) return info;
    info.flags = LVHT_NOWHERE;
    const int head = HeaderHeight(l);
    if (pt.y < head) return info;
    const int row = l.top + (pt.y - head) / RowHeight(l);
    if (!ValidItem(l, row)) return info;
    int column = -1;
    for (int k = 0; k < static_cast<int>(l.columns.size()); ++k) {
        const int left = ColumnLeft(l, k);
        if (pt.x >= left && pt.x < left + l.columns[static_cast<std::size_t>(k)].width) {
            column = k;
            break;
        }
    }
    if (column < 0) return info;
    UINT flags = LVHT_ONITEMLABEL;
    if (column == 0) {
        const ItemParts p = PartsOf(l, row);
        if (pt.x >= p.stateIcon.left && pt.x < p.stateIcon.right)
            flags = LVHT_ONITEMSTATEICON;
        else if (pt.x >= p.icon.left && pt.x < p.icon.right)
            flags = LVHT_ONITEMICON;
        else if (pt.x < p.label.left)
            return info; // the indent
    } else if (!subItems && !(l.exStyle & LVS_EX_FULLROWSELECT)) {
        return info; // without full-row selection only the first column is the item
    }
    info.flags = flags;
    info.iItem = row;
    info.iSubItem = subItems ? l.columns[static_cast<std::size_t>(column)].subItem : 0;
    return info;
}

void InvalidateItem(List& l, int i) {
    if (l.dead || !ValidItem(l, i)) return;
    RECT r = RowRect(l, i);
    const RECT c = Client(l);
    r.left = 0;
    r.right = c.right;
    if (r.bottom <= HeaderHeight(l) || r.top >= c.bottom) return;
    InvalidateRect(l.hwnd, &r, FALSE);
}

void LayoutChanged(List& l) {
    l.layoutDirty = true;
    if (!l.dead) InvalidateRect(l.hwnd, nullptr, FALSE);
}

void UpdateLayout(List& l) {
    if (l.updatingScroll || l.dead) return;
    l.updatingScroll = true;
    l.layoutDirty = false;
    const DWORD style = Style(l);
    // Showing or hiding one bar changes the client area and so the other bar: settle it.
    for (int pass = 0; pass < 3 && !l.dead; ++pass) {
        const RECT before = Client(l);
        const int width = TotalWidth(l);
        const int clientWidth = before.right - before.left;
        l.scrollX = std::clamp(l.scrollX, 0, std::max(0, width - clientWidth));
        if (l.header) {
            // The header spans the columns scrolled left, at its own height.
            RECT area{-l.scrollX, 0, before.right, before.bottom};
            WINDOWPOS pos{};
            HDLAYOUT layout{&area, &pos};
            SendMessageW(l.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
            const bool show = !(style & LVS_NOCOLUMNHEADER);
            SetWindowPos(l.header, nullptr, pos.x, pos.y, pos.cx, pos.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
            if (l.dead) break;
        }
        const int count = ItemCount(l);
        const int page = VisibleRowCount(l);
        l.top = std::clamp(l.top, 0, std::max(0, count - std::max(page, 1)));
        if (!(style & LVS_NOSCROLL)) {
            SCROLLINFO v{sizeof(SCROLLINFO),
                         SIF_RANGE | SIF_PAGE | SIF_POS,
                         0,
                         std::max(0, count - 1),
                         static_cast<UINT>(std::max(page, 1)),
                         l.top,
                         0};
            SetScrollInfo(l.hwnd, SB_VERT, &v, TRUE);
            SCROLLINFO hz{sizeof(SCROLLINFO),
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          std::max(0, width - 1),
                          static_cast<UINT>(std::max(clientWidth, 1)),
                          l.scrollX,
                          0};
            SetScrollInfo(l.hwnd, SB_HORZ, &hz, TRUE);
        }
        if (l.dead) break;
        const RECT after = Client(l);
        if (after.right == before.right && after.bottom == before.bottom) break;
    }
    l.updatingScroll = false;
}

void ScrollTo(List& l, int top, int scrollX) {
    if (top == l.top && scrollX == l.scrollX) return;
    l.top = std::max(0, top);
    l.scrollX = std::max(0, scrollX);
    UpdateLayout(l);
    if (!l.dead) InvalidateRect(l.hwnd, nullptr, FALSE);
}

bool EnsureVisible(List& l, int i, bool partialOk) {
    if (!ValidItem(l, i)) return false;
    const int page = std::max(1, VisibleRowCount(l));
    int top = l.top;
    if (i < top) {
        top = i;
    } else if (i >= top + page) {
        // A row cut by the bottom edge is there when partly visible is enough.
        const RECT c = Client(l);
        const RECT r = RowRect(l, i);
        if (!(partialOk && r.top < c.bottom)) top = i - page + 1;
    }
    ScrollTo(l, top, l.scrollX);
    return true;
}

void OnScroll(List& l, bool vertical, WORD code) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(l.hwnd, vertical ? SB_VERT : SB_HORZ, &si);
    const RECT c = Client(l);
    const int page = vertical ? std::max(1, VisibleRowCount(l)) : std::max<int>(1, c.right);
    const int line = vertical ? 1 : kLineWidth;
    int pos = vertical ? l.top : l.scrollX;
    switch (code) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = si.nTrackPos;
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = si.nMax;
        break;
    default:
        return;
    }
    if (vertical)
        ScrollTo(l, pos, l.scrollX);
    else
        ScrollTo(l, l.top, pos);
}

void OnWheel(List& l, int delta) {
    l.wheelRest += delta;
    const int notches = l.wheelRest / WHEEL_DELTA;
    if (!notches) return;
    l.wheelRest -= notches * WHEEL_DELTA;
    ScrollTo(l, l.top - notches * kWheelRows, l.scrollX);
}

int AutoWidth(List& l, int column, bool useHeader) {
    if (column < 0 || column >= static_cast<int>(l.columns.size())) return 0;
    const int sub = l.columns[static_cast<std::size_t>(column)].subItem;
    const std::wstring title = l.columns[static_cast<std::size_t>(column)].text;
    // An owner-data list measures the rows in view: its items are the parent's.
    int first = 0, last = ItemCount(l);
    if (OwnerData(l)) {
        first = l.top;
        last = std::min(last, l.top + VisibleRowCount(l) + 1);
    }
    std::vector<std::wstring> texts;
    for (int i = first; i < last && !l.dead; ++i)
        texts.push_back(CellText(l, i, sub));
    if (l.dead) return 0;
    HDC dc = GetDC(l.hwnd);
    HGDIOBJ old = SelectObject(dc, FontOf(l));
    int widest = 0;
    for (const std::wstring& t : texts)
        widest = std::max(widest, TextExtent(dc, t));
    const int titleWidth = TextExtent(dc, title);
    SelectObject(dc, old);
    ReleaseDC(l.hwnd, dc);
    int width = widest + 2 * kCellMargin;
    if (column == 0)
        width = widest + kLabelMargin + kCellMargin + IconWidth(l.smallImages) +
                (l.stateImages ? IconWidth(l.stateImages) + kStateGap : 0);
    if (useHeader) {
        width = std::max(width, titleWidth + 2 * kCellMargin + 4);
        // The last column takes the room left at the right.
        if (column == static_cast<int>(l.columns.size()) - 1) {
            const RECT c = Client(l);
            const int left = ColumnLeft(l, column) + l.scrollX;
            width = std::max(width, static_cast<int>(c.right) - left);
        }
    }
    return width;
}

} // namespace platform::controls::listview
