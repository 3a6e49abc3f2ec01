// The tree view's layout: the rows shown, the item height, where each part of an item lies
// (expand button, state image, image, label), hit testing, and scrolling.
//
// A row at level L (0 for top-level items) starts its content at (L + r) * indent, where r
// is 1 with TVS_LINESATROOT and 0 without; the column left of it holds the item's lines
// and expand button. The content is the state image (when the item has one), the normal
// image (when the tree has an image list) and the label, whose rectangle is the text
// width plus 2 pixels on each side.
#include <algorithm>

#include "platform/controls/tree_view_internal.h"

namespace platform::controls::tree {

namespace {

// No list, or a failed query, counts as 0 by 0, so callers can take the maximum without a special
// case.
SIZE ImageSize(HIMAGELIST list) {
    int cx = 0, cy = 0;
    if (!list || !ImageList_GetIconSize(list, &cx, &cy)) return SIZE{0, 0};
    return SIZE{cx, cy};
}

RECT Client(const Tree& t) {
    RECT r{};
    GetClientRect(t.hwnd, &r);
    return r;
}

} // namespace

const std::vector<Item*>& Rows(Tree& t) {
    // The list is rebuilt only on demand. The result refers to t.rows itself and its pointers are
    // valid only until items change, so it must not be kept across a notification.
    if (!t.rowsDirty) return t.rows;
    t.rows.clear();
    // Depth first without recursion, so a deep tree cannot exhaust the stack.
    std::vector<std::pair<const std::vector<Item*>*, std::size_t>> stack{{&t.top, 0}};
    while (!stack.empty()) {
        auto& [list, next] = stack.back();
        if (next >= list->size()) {
            stack.pop_back();
            continue;
        }
        // The index is advanced before the push, which may move the stack and invalidate `list`
        // and `next`. With A expanded over B and C, followed by D, the rows are A, B, C, D; with A
        // collapsed they are A, D.
        Item* item = (*list)[next++];
        t.rows.push_back(item);
        if (IsExpanded(*item) && !item->children.empty()) stack.emplace_back(&item->children, 0);
    }
    t.rowsDirty = false;
    return t.rows;
}

// A linear search through the rows. Null and items below a collapsed ancestor both give -1.
int RowOf(Tree& t, const Item* item) {
    if (!item) return -1;
    const auto& rows = Rows(t);
    auto it = std::find(rows.begin(), rows.end(), item);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

int DefaultItemHeight(Tree& t) {
    // Cached until ForgetTextWidths sets it back to 0.
    if (t.defaultHeight > 0) return t.defaultHeight;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, t.font ? t.font : DefaultControlFont());
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    // The font height plus 4 pixels, raised to the tallest image. A 15 pixel font gives 19, which
    // becomes 20 unless TVS_NONEVENHEIGHT is set; with 32 pixel icons the result is 32.
    int h = std::max<int>(tm.tmHeight + 4, 1);
    h = std::max<int>(h, ImageSize(t.normalImages).cy);
    h = std::max<int>(h, ImageSize(t.stateImages).cy);
    if (!(Style(t) & TVS_NONEVENHEIGHT) && (h & 1)) ++h;
    t.defaultHeight = h;
    return h;
}

int ItemHeight(Tree& t) {
    // At least 1 in either case, which the divisions by the height in VisibleRowCount and HitTest
    // depend on.
    return t.customHeight > 0 ? t.customHeight : DefaultItemHeight(t);
}

int VisibleRowCount(Tree& t) {
    const RECT c = Client(t);
    // A row cut off at the bottom does not count: 110 pixels at height 20 give 5. The result is 0
    // when not even one row fits, so callers that need a page size raise it to 1.
    return std::max(0, static_cast<int>(c.bottom - c.top) / ItemHeight(t));
}

HFONT FontOf(Tree& t, const Item& item) {
    HFONT base = t.font ? t.font : DefaultControlFont();
    if (!(item.state & TVIS_BOLD)) return base;
    // Made at the first bold item and then reused, so it has to be dropped when the base font
    // changes. If it cannot be created, bold items use the base font.
    if (!t.boldFont) {
        LOGFONTW lf{};
        if (GetObjectW(base, sizeof(lf), &lf)) {
            lf.lfWeight = FW_BOLD;
            t.boldFont = CreateFontIndirectW(&lf);
        }
    }
    return t.boldFont ? t.boldFont : base;
}

int TextWidth(Tree& t, Item& item) {
    // The width is measured once per item. Whatever changes the text, the bold state or the font
    // must set it back to -1, or boxes and scroll range keep the old size.
    if (item.textWidth >= 0) return item.textWidth;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOf(t, item));
    SIZE size{0, 0};
    if (!item.text.empty()) GetTextExtentPoint32W(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    item.textWidth = size.cx;
    return item.textWidth;
}

bool ButtonShown(Tree& t, const Item& item) {
    if (!(Style(t) & TVS_HASBUTTONS)) return false;
    // Without TVS_LINESATROOT a top-level item has no column to hold a button.
    if (!item.parent && !(Style(t) & TVS_LINESATROOT)) return false;
    return HasChildren(item) || item.childrenFlag != 0;
}

ItemBoxes BoxesOf(Tree& t, Item& item, int row) {
    ItemBoxes b{};
    const int h = ItemHeight(t);
    const int top = (row - t.firstRow) * h;
    const RECT client = Client(t);
    b.row = RECT{0, top, client.right, top + h};
    const int column = Level(item) + ((Style(t) & TVS_LINESATROOT) ? 1 : 0);
    // With indent 19 and TVS_LINESATROOT, a level 1 item has column 2, so its content starts at 38
    // and its button column spans 19 to 38. Scrolled by 10 pixels, these become 28 and 9 to 28.
    // Rows above firstRow get a negative top.
    int x = column * t.indent - t.scrollX;
    if (column > 0) b.button = RECT{x - t.indent, top, x, top + h};
    if (StateImageOf(item) > 0 && t.stateImages) {
        const SIZE s = ImageSize(t.stateImages);
        b.state = RECT{x, top, x + s.cx, top + h};
        x += s.cx;
    }
    if (t.normalImages) {
        const SIZE s = ImageSize(t.normalImages);
        b.icon = RECT{x, top, x + s.cx, top + h};
        // One pixel separates the image from the label: a 16 pixel image at 38 ends at 54 and the
        // label begins at 55.
        x += s.cx + 1;
    }
    b.text = RECT{x, top, x + TextWidth(t, item) + 4, top + h};
    return b;
}

HTREEITEM HitTest(Tree& t, POINT pt, UINT* flags) {
    const RECT client = Client(t);
    UINT f = 0;
    if (pt.x < client.left) f |= TVHT_TOLEFT;
    else if (pt.x >= client.right) f |= TVHT_TORIGHT;
    if (pt.y < client.top) f |= TVHT_ABOVE;
    else if (pt.y >= client.bottom) f |= TVHT_BELOW;
    // Outside the client area the flags can combine, for instance above and to the left. Every
    // path writes the flags, so the pointer must not be null.
    if (f) {
        *flags = f;
        return nullptr;
    }
    const auto& rows = Rows(t);
    // At y 45 with height 20 and firstRow 3, the point is on row 5.
    const int row = t.firstRow + pt.y / ItemHeight(t);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        *flags = TVHT_NOWHERE;
        return nullptr;
    }
    Item& item = *rows[static_cast<std::size_t>(row)];
    const ItemBoxes b = BoxesOf(t, item, row);
    // Only x is compared, as the row is already known. Boxes the item does not have are empty and
    // never match.
    auto inside = [&](const RECT& r) { return r.right > r.left && pt.x >= r.left && pt.x < r.right; };
    if (inside(b.button)) f = ButtonShown(t, item) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    else if (inside(b.state)) f = TVHT_ONITEMSTATEICON;
    else if (inside(b.icon)) f = TVHT_ONITEMICON;
    else if (inside(b.text)) f = TVHT_ONITEMLABEL;
    else if (pt.x >= b.text.right) f = TVHT_ONITEMRIGHT;
    else f = TVHT_ONITEMINDENT;
    *flags = f;
    return item.handle;
}

void InvalidateItem(Tree& t, HTREEITEM h) {
    Item* item = Find(t, h);
    const int row = RowOf(t, item);
    // RowOf gives -1 for a missing or hidden item, and firstRow is not negative, so this one test
    // covers those and rows scrolled off the top.
    if (row < t.firstRow) return;
    const int h0 = ItemHeight(t);
    const RECT r{0, (row - t.firstRow) * h0, Client(t).right, (row - t.firstRow + 1) * h0};
    InvalidateRect(t.hwnd, &r, FALSE);
}

void UpdateScrollBars(Tree& t) {
    // Setting a scroll bar can resize the client area and so send messages back to this window;
    // the flag keeps a nested call from starting over.
    if (t.updatingScroll || t.dead) return;
    t.updatingScroll = true;
    t.scrollDirty = false;
    const DWORD style = Style(t);
    // Showing or hiding one bar changes the client area and so the other bar: settle it.
    for (int pass = 0; pass < 3; ++pass) {
        const RECT before = Client(t);
        const auto& rows = Rows(t);
        const int count = static_cast<int>(rows.size());
        const int page = VisibleRowCount(t);
        // With 50 rows and a page of 10 the first row can be at most 40, so the last page is full.
        // When everything fits, it is 0.
        t.firstRow = std::clamp(t.firstRow, 0, std::max(0, count - std::max(page, 1)));
        int width = 0;
        for (Item* item : rows) {
            // BoxesOf subtracts scrollX, so it is added back to get the width of the content. The
            // row passed in does not affect the horizontal positions.
            const ItemBoxes b = BoxesOf(t, *item, t.firstRow);
            width = std::max<int>(width, b.text.right + t.scrollX);
        }
        const int clientWidth = before.right - before.left;
        if (style & (TVS_NOSCROLL | TVS_NOHSCROLL)) t.scrollX = 0;
        else t.scrollX = std::clamp(t.scrollX, 0, std::max(0, width - clientWidth));
        if (!(style & TVS_NOSCROLL)) {
            SCROLLINFO v{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1),
                         static_cast<UINT>(std::max(page, 1)), t.firstRow, 0};
            if (count == 0) v.nPage = 1;
            SetScrollInfo(t.hwnd, SB_VERT, &v, TRUE);
            if (!(style & TVS_NOHSCROLL)) {
                SCROLLINFO hz{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, width - 1),
                              static_cast<UINT>(std::max(clientWidth, 1)), t.scrollX, 0};
                SetScrollInfo(t.hwnd, SB_HORZ, &hz, TRUE);
            }
        }
        if (t.dead) break;
        const RECT after = Client(t);
        // An unchanged client area means the bars have settled; the limit of three passes stops
        // two bars that keep switching each other.
        if (after.right == before.right && after.bottom == before.bottom) break;
    }
    t.updatingScroll = false;
}

void LayoutChanged(Tree& t) {
    // Only marks and invalidates: no rows are built and the parent is not notified, so callers may
    // still use their item pointers afterwards.
    t.rowsDirty = true;
    t.scrollDirty = true;
    if (!t.dead) InvalidateRect(t.hwnd, nullptr, FALSE);
}

void ForgetTextWidths(Tree& t) {
    for (auto& [h, item] : t.items)
        item->textWidth = -1;
    // The default height comes from the same font, so it is measured anew too. This requests no
    // repaint; that takes LayoutChanged.
    t.defaultHeight = 0;
}

void ScrollTo(Tree& t, int firstRow, int scrollX) {
    if (firstRow == t.firstRow && scrollX == t.scrollX) return;
    if (t.edit) EndEdit(t, false); // the editor would be left over another item
    if (t.dead) return;
    // Only the lower bound is applied here; UpdateScrollBars cuts values that are too large.
    // Ending the edit above can run the parent's code, hence the test of t.dead.
    t.firstRow = std::max(0, firstRow);
    t.scrollX = std::max(0, scrollX);
    UpdateScrollBars(t);
    if (!t.dead) InvalidateRect(t.hwnd, nullptr, FALSE);
}

bool EnsureVisible(Tree& t, HTREEITEM h) {
    Item* item = Find(t, h);
    if (!item) return false;
    // Handles are collected first because each Expand may notify and the parent may then delete
    // items. They are walked from the outermost ancestor inwards.
    std::vector<HTREEITEM> ancestors;
    for (Item* p = item->parent; p; p = p->parent)
        ancestors.push_back(p->handle);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        if (Item* a = Find(t, *it); a && !IsExpanded(*a)) Expand(t, *it, TVE_EXPAND, false);
        if (t.dead) return false;
    }
    item = Find(t, h);
    const int row = RowOf(t, item);
    // An ancestor the parent refused to expand, or an item deleted meanwhile, leaves no row to
    // scroll to.
    if (row < 0) return false;
    const int page = std::max(1, VisibleRowCount(t));
    int first = t.firstRow;
    // Scrolls by as little as possible. With rows 10 to 14 shown, row 17 makes 13 the first row
    // and row 8 makes 8 the first; a row already in view moves nothing.
    if (row < first) first = row;
    else if (row >= first + page) first = row - page + 1;
    ScrollTo(t, first, t.scrollX);
    return true;
}

} // namespace platform::controls::tree
