// Painting the list view's report: the background, each row in view cell by cell (check box
// or state image, small icon, label, subitem texts), the selection and the focus, grid
// lines, and the NM_CUSTOMDRAW stages (whole list, item, subitem) through which the parent
// changes colours and fonts or draws items and cells itself. An owner-data list hears
// LVN_ODCACHEHINT with the rows about to be painted, then LVN_GETDISPINFO only for the
// cells that are painted.
#include <algorithm>

#include "platform/controls/list_view_internal.h"

namespace platform::controls::listview {

namespace {

constexpr int kPaintLabelMargin = 2;
constexpr int kListViewPaintCellMargin = 6;

void Fill(HDC dc, const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

COLORREF Resolve(COLORREF c, int sysColor) {
    return c == CLR_DEFAULT ? GetSysColor(sysColor) : c;
}

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size{0, 0};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void DrawImage(HIMAGELIST list, int index, HDC dc, const RECT& box) {
    int cx = 0, cy = 0;
    if (!list || index < 0 || !ImageList_GetIconSize(list, &cx, &cy) || box.right - box.left < cx) return;
    ImageList_Draw(list, index, dc, box.left, (box.top + box.bottom - cy) / 2, ILD_TRANSPARENT);
}

// How one item is drawn, as the item stage of custom draw leaves it.
struct Look {
    COLORREF text;
    COLORREF back;  // CLR_NONE: the list's background shows
    bool highlight; // the selection is shown
    COLORREF highText;
    COLORREF highBack;
};

// The part of the first column the selection covers without full-row selection: the label's text.
RECT LabelBox(HDC dc, const ItemParts& p, const std::wstring& text) {
    RECT r = p.label;
    r.right = std::min<int>(p.label.right, p.label.left + TextWidth(dc, text) + 2 * kPaintLabelMargin);
    return r;
}

void PaintCell(List& l, HDC dc, int i, int column, const RECT& cell, const Look& look, RECT* focusBox) {
    const Column& col = l.columns[static_cast<std::size_t>(column)];
    const bool first = column == 0;
    const Shown shown = ShownCell(l, i, col.subItem, first);
    if (l.dead) return;
    const bool fullRow = (l.exStyle & LVS_EX_FULLROWSELECT) != 0;
    RECT text = cell;
    RECT selection = cell;
    if (first) {
        const ItemParts p = PartsOf(l, i);
        selection =
            fullRow ? RECT{p.icon.left, cell.top, cell.right, cell.bottom} : LabelBox(dc, p, shown.text);
        *focusBox = selection;
        if (fullRow) focusBox->right = RowRect(l, i).right;
        if (look.back != CLR_NONE) Fill(dc, RECT{p.label.left, cell.top, cell.right, cell.bottom}, look.back);
        if (look.highlight) Fill(dc, selection, look.highBack);
        // State image indexes count from 1; 0 shows none.
        if (l.stateImages)
            DrawImage(l.stateImages, static_cast<int>((shown.state & LVIS_STATEIMAGEMASK) >> 12) - 1, dc,
                      p.stateIcon);
        if (l.smallImages) DrawImage(l.smallImages, shown.image, dc, p.icon);
        text = p.label;
        text.left += kPaintLabelMargin;
        text.right -= kPaintLabelMargin;
    } else {
        if (look.back != CLR_NONE) Fill(dc, cell, look.back);
        if (look.highlight && fullRow) Fill(dc, cell, look.highBack);
        text.left += kListViewPaintCellMargin;
        text.right -= kListViewPaintCellMargin;
    }
    if (shown.text.empty() || text.right <= text.left) return;
    const bool lit = look.highlight && (first || fullRow);
    SetTextColor(dc, lit ? look.highText : look.text);
    static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER, DT_LEFT};
    const UINT align = first ? DT_LEFT : kAlign[col.fmt & LVCFMT_JUSTIFYMASK];
    DrawTextW(dc, shown.text.c_str(), static_cast<int>(shown.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | align);
}

// Paints row i; false when the list died or changed under the parent's hand.
bool PaintRow(List& l, HDC dc, int i, LRESULT whole, const RECT& area, HFONT font) {
    const RECT row = RowRect(l, i);
    const UINT state = StateOf(l, i);
    const bool enabled = IsWindowEnabled(l.hwnd) != FALSE;
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = row;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
    cd.nmcd.uItemState =
        ((state & LVIS_SELECTED) ? CDIS_SELECTED : 0) | (i == l.focus && l.focused ? CDIS_FOCUS : 0);
    cd.nmcd.lItemlParam = OwnerData(l) ? 0 : l.rows[static_cast<std::size_t>(i)].param;
    cd.clrText = enabled ? Resolve(l.textColor, COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    cd.clrTextBk = l.textBackground;
    LRESULT answer = CDRF_DODEFAULT;
    if (whole & CDRF_NOTIFYITEMDRAW) {
        answer = Notify(l, cd.nmcd.hdr, NM_CUSTOMDRAW);
        if (l.dead || !ValidItem(l, i)) return false;
        if (answer & CDRF_NEWFONT)
            font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
        else
            SelectObject(dc, font);
    }
    if (!(answer & CDRF_SKIPDEFAULT)) {
        const bool selected = (cd.nmcd.uItemState & CDIS_SELECTED) != 0;
        const COLORREF window = Resolve(l.background, COLOR_WINDOW);
        Look look{};
        look.text = cd.clrText == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : cd.clrText;
        look.back = (cd.clrTextBk == CLR_DEFAULT || cd.clrTextBk == window) ? CLR_NONE : cd.clrTextBk;
        look.highlight = selected && (l.focused || (Style(l) & LVS_SHOWSELALWAYS));
        look.highText = GetSysColor(l.focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        look.highBack = GetSysColor(l.focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        RECT focusBox{};
        for (int c = 0; c < static_cast<int>(l.columns.size()); ++c) {
            const RECT cell = CellRect(l, i, c);
            if (cell.right <= cell.left || cell.right <= area.left || cell.left >= area.right) continue;
            LRESULT cellAnswer = CDRF_DODEFAULT;
            Look cellLook = look;
            NMLVCUSTOMDRAW sub = cd;
            if (answer & CDRF_NOTIFYSUBITEMDRAW) {
                sub.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
                sub.nmcd.rc = cell;
                sub.iSubItem = l.columns[static_cast<std::size_t>(c)].subItem;
                sub.clrText = look.text;
                sub.clrTextBk = look.back == CLR_NONE ? cd.clrTextBk : look.back;
                cellAnswer = Notify(l, sub.nmcd.hdr, NM_CUSTOMDRAW);
                if (l.dead || !ValidItem(l, i) || c >= static_cast<int>(l.columns.size())) return false;
                cellLook.text = sub.clrText == CLR_DEFAULT ? look.text : sub.clrText;
                cellLook.back =
                    (sub.clrTextBk == CLR_DEFAULT || sub.clrTextBk == window) ? CLR_NONE : sub.clrTextBk;
                if (!(cellAnswer & CDRF_NEWFONT)) SelectObject(dc, font);
            }
            if (!(cellAnswer & CDRF_SKIPDEFAULT)) {
                PaintCell(l, dc, i, c, cell, cellLook, &focusBox);
                if (l.dead || !ValidItem(l, i)) return false;
            }
            if (cellAnswer & CDRF_NOTIFYPOSTPAINT) {
                sub.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
                Notify(l, sub.nmcd.hdr, NM_CUSTOMDRAW);
                if (l.dead || !ValidItem(l, i)) return false;
            }
            SelectObject(dc, font);
        }
        if (i == l.focus && l.focused && focusBox.right > focusBox.left) DrawFocus(dc, focusBox);
    }
    if (answer & CDRF_NOTIFYPOSTPAINT) {
        cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        Notify(l, cd.nmcd.hdr, NM_CUSTOMDRAW);
        if (l.dead) return false;
    }
    return true;
}

void PaintGrid(List& l, HDC dc) {
    RECT client{};
    GetClientRect(l.hwnd, &client);
    const COLORREF line = GetSysColor(COLOR_BTNFACE);
    const int head = HeaderHeight(l);
    const int h = RowHeight(l);
    for (int y = head + h - 1; y < client.bottom; y += h)
        Fill(dc, RECT{0, y, client.right, y + 1}, line);
    for (int c = 0; c < static_cast<int>(l.columns.size()); ++c) {
        const int x = ColumnLeft(l, c) + l.columns[static_cast<std::size_t>(c)].width - 1;
        if (x >= 0 && x < client.right) Fill(dc, RECT{x, head, x + 1, client.bottom}, line);
    }
}

} // namespace

void Paint(List& l, HDC dc, const RECT& area) {
    RECT client{};
    GetClientRect(l.hwnd, &client);
    if (l.background != CLR_NONE) Fill(dc, area, Resolve(l.background, COLOR_WINDOW));
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    const HFONT font = FontOf(l);
    SelectObject(dc, font);

    NMLVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    const LRESULT whole = Notify(l, cd.nmcd.hdr, NM_CUSTOMDRAW);
    if (l.dead || (whole & CDRF_SKIPDEFAULT)) {
        RestoreDC(dc, saved);
        return;
    }
    SelectObject(dc, font);

    // The rows the area reaches.
    const int head = HeaderHeight(l);
    const int h = RowHeight(l);
    const int top = std::max(static_cast<int>(area.top), head);
    int first = l.top + (top - head) / h;
    int last = l.top + (static_cast<int>(area.bottom) - 1 - head) / h;
    last = std::min(last, ItemCount(l) - 1);
    if (area.bottom <= head) last = first - 1;
    if (first <= last && OwnerData(l)) {
        NMLVCACHEHINT hint{};
        hint.iFrom = first;
        hint.iTo = last;
        Notify(l, hint.hdr, LVN_ODCACHEHINT);
    }
    for (int i = first; i <= last && !l.dead; ++i) {
        if (!ValidItem(l, i) || !PaintRow(l, dc, i, whole, area, font)) break;
    }
    if (!l.dead && (l.exStyle & LVS_EX_GRIDLINES)) PaintGrid(l, dc);
    if (!l.dead && (whole & CDRF_NOTIFYPOSTPAINT)) {
        cd = NMLVCUSTOMDRAW{};
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        cd.nmcd.hdc = dc;
        cd.nmcd.rc = client;
        Notify(l, cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
    RestoreDC(dc, saved);
}

} // namespace platform::controls::listview
