// Painting the tree view: the background, dotted lines and expand buttons, state and normal
// images, labels with the selection and focus, and the NM_CUSTOMDRAW stages through which
// the parent may change an item's colours and font or draw it itself.
#include <algorithm>

#include "platform/controls/tree_view_internal.h"

namespace platform::controls::tree {

namespace {

// Dotted lines: every other pixel, on the even squares of the window, as the classic tree
// draws them, so lines of neighbouring rows join up.
void DottedHorz(HDC dc, int x0, int x1, int y, COLORREF c) {
    for (int x = x0; x < x1; ++x)
        if (((x + y) & 1) == 0) SetPixel(dc, x, y, c);
}

void DottedVert(HDC dc, int x, int y0, int y1, COLORREF c) {
    // The end is exclusive, so a line to the bottom of one row and the next from the top of the
    // row below do not overlap.
    for (int y = y0; y < y1; ++y)
        if (((x + y) & 1) == 0) SetPixel(dc, x, y, c);
}

void Fill(HDC dc, const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// The 9 x 9 expand button centred on (cx, cy): a grey frame on the window colour with a
// minus, and a plus while collapsed.
void DrawButton(HDC dc, int cx, int cy, bool expanded) {
    // Right and bottom edges are exclusive, so this covers cx - 4 to cx + 4, which is 9 pixels.
    // The minus is 5 pixels wide and 1 high, and the plus adds the matching upright bar.
    const RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
    Fill(dc, box, GetSysColor(COLOR_WINDOW));
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_GRAYTEXT));
    FrameRect(dc, &box, frame);
    DeleteObject(frame);
    const COLORREF mark = GetSysColor(COLOR_WINDOWTEXT);
    Fill(dc, RECT{cx - 2, cy, cx + 3, cy + 1}, mark);
    if (!expanded) Fill(dc, RECT{cx, cy - 2, cx + 1, cy + 3}, mark);
}

bool HasNextSibling(Tree& t, const Item& item) {
    const auto& siblings = Siblings(t, item.parent);
    return !siblings.empty() && siblings.back() != &item;
}

bool IsFirstTopItem(Tree& t, const Item& item) {
    return !item.parent && !t.top.empty() && t.top.front() == &item;
}

// The lines and the button of one row, in the columns left of its content.
void DrawStructure(Tree& t, HDC dc, Item& item, const ItemBoxes& b) {
    const DWORD style = Style(t);
    const int top = b.row.top;
    const int bottom = b.row.bottom;
    const int cy = top + (bottom - top) / 2;
    const COLORREF line = GetSysColor(COLOR_GRAYTEXT);
    // A top-level item without TVS_LINESATROOT has an empty button column and gets neither lines
    // nor a button.
    if (b.button.right > b.button.left) {
        const int cx = b.button.left + t.indent / 2;
        if (style & TVS_HASLINES) {
            DottedHorz(dc, cx, b.button.right, cy, line);
            // The upright line begins at the centre for the first top-level item and ends there
            // for a last sibling, so nothing sticks out beyond the ends of a branch.
            DottedVert(dc, cx, IsFirstTopItem(t, item) ? cy : top, HasNextSibling(t, item) ? bottom : cy + 1, line);
            // The lines of the ancestors that have siblings further down pass through this row.
            int column = (b.button.left + t.scrollX) / t.indent - 1;
            // Starts in the parent's column and moves one column left per ancestor. At level 2
            // with root lines and indent 19 the button column begins at 38, so the first column is
            // 38 / 19 - 1 = 1. Without root lines the count goes below 0 before the top-level
            // ancestor, which has no column.
            for (const Item* a = item.parent; a && column >= 0; a = a->parent, --column) {
                if (HasNextSibling(t, *a)) DottedVert(dc, column * t.indent - t.scrollX + t.indent / 2, top, bottom, line);
            }
        }
        // Drawn after the lines so that its box covers their crossing.
        if (ButtonShown(t, item)) DrawButton(dc, cx, cy, IsExpanded(item));
    }
}

} // namespace

void Paint(Tree& t, HDC dc, const RECT& area) {
    const HWND hwnd = t.hwnd;
    RECT client{};
    GetClientRect(hwnd, &client);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // The tree invalidates without erasing, so the background has to be filled here.
    Fill(dc, area, window);
    // Fonts, colours and the background mode change below, here and in the parent's handlers; each
    // way out restores the caller's device context.
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    const DWORD style = Style(t);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;

    NMTVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    // This answer decides for the whole pass whether the tree draws at all and whether the item
    // and final stages are announced.
    const LRESULT whole = Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
    if (t.dead || (whole & CDRF_SKIPDEFAULT)) {
        RestoreDC(dc, saved);
        return;
    }

    const int height = ItemHeight(t);
    // Handles and not pointers, because each item's notification may delete others. The reference
    // to the rows ends with the block for the same reason.
    std::vector<HTREEITEM> shown;
    {
        const auto& rows = Rows(t);
        for (int row = t.firstRow; row >= 0 && static_cast<std::size_t>(row) < rows.size(); ++row) {
            if ((row - t.firstRow) * height >= client.bottom) break;
            shown.push_back(rows[static_cast<std::size_t>(row)]->handle);
        }
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const HTREEITEM h = shown[k];
        Item* item = Find(t, h);
        // Once the rows are out of date, the row numbers worked out from `k` no longer match the
        // items.
        if (!item || t.rowsDirty) break; // the parent changed the tree meanwhile: painted again later
        const int row = t.firstRow + static_cast<int>(k);
        ItemBoxes b = BoxesOf(t, *item, row);
        // Rows outside the area to be painted are passed over without notifying the parent.
        if (b.row.bottom <= area.top || b.row.top >= area.bottom) continue;
        DrawStructure(t, dc, *item, b);

        const bool isCaret = h == t.caret;
        // The selection shows only with focus or TVS_SHOWSELALWAYS, and not while a label is being
        // edited. Drop targets are highlighted regardless.
        const bool highlighted = (isCaret && (t.focused || (style & TVS_SHOWSELALWAYS)) && !t.edit) ||
                                 h == t.dropHilite || (item->state & TVIS_DROPHILITED);
        COLORREF text = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        COLORREF back = window;
        if (highlighted) {
            // A selection shown without focus gets the button face colour, so it can be told from
            // the active one.
            const bool active = t.focused || h == t.dropHilite || (item->state & TVIS_DROPHILITED);
            text = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
            back = GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        }
        HFONT font = FontOf(t, *item);
        // Selected before the notification, so the parent finds the item's own font in the device
        // context.
        SelectObject(dc, font);

        LRESULT answer = CDRF_DODEFAULT;
        if (whole & CDRF_NOTIFYITEMDRAW) {
            cd = NMTVCUSTOMDRAW{};
            cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            cd.nmcd.hdc = dc;
            cd.nmcd.rc = b.row;
            cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(h);
            cd.nmcd.uItemState = (isCaret ? CDIS_SELECTED : 0) | (isCaret && t.focused ? CDIS_FOCUS : 0);
            cd.nmcd.lItemlParam = item->param;
            cd.clrText = text;
            cd.clrTextBk = back;
            cd.iLevel = Level(*item);
            answer = Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
            if (t.dead) break;
            item = Find(t, h);
            if (!item || t.rowsDirty) break;
            // With CDRF_NEWFONT the font the parent selected stays in use. Otherwise the item's
            // font is selected again, in case the handler left another one behind.
            if (answer & CDRF_NEWFONT) font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
            else SelectObject(dc, font);
            text = cd.clrText;
            back = cd.clrTextBk;
            // The handler may have changed things the boxes depend on, so they are worked out
            // again.
            b = BoxesOf(t, *item, row);
        }
        // Skipping the default leaves out images and label only; the lines and the button are
        // already drawn.
        if (!(answer & CDRF_SKIPDEFAULT)) {
            // Images are centred on this line: in a row from 40 to 60 it is 50, and a 16 pixel
            // image starts at 42.
            const int cy = (b.row.top + b.row.bottom) / 2;
            if (b.state.right > b.state.left) {
                int cx = 0, ih = 0;
                ImageList_GetIconSize(t.stateImages, &cx, &ih);
                ImageList_Draw(t.stateImages, StateImageOf(*item), dc, b.state.left, cy - ih / 2, ILD_TRANSPARENT);
            }
            if (b.icon.right > b.icon.left) {
                int cx = 0, ih = 0;
                ImageList_GetIconSize(t.normalImages, &cx, &ih);
                const int index = isCaret ? item->selectedImage : item->image;
                ImageList_Draw(t.normalImages, index, dc, b.icon.left, cy - ih / 2, ILD_TRANSPARENT);
            }
            // The label: with a font of the parent's choice its width is measured anew.
            RECT label = b.text;
            TEXTMETRICW tm{};
            GetTextMetricsW(dc, &tm);
            // The cached width belongs to the item's own font; 4 pixels are added for the margins,
            // as in BoxesOf.
            if (answer & CDRF_NEWFONT) {
                SIZE size{0, 0};
                if (!item->text.empty())
                    GetTextExtentPoint32W(dc, item->text.c_str(), static_cast<int>(item->text.size()), &size);
                label.right = label.left + size.cx + 4;
            }
            // The two special values mean no colour of their own, and the window colour is already
            // there from the initial fill.
            if (back != CLR_NONE && back != CLR_DEFAULT && back != window) Fill(dc, label, back);
            SetTextColor(dc, text);
            // In a 20 pixel row a 16 pixel font starts 1 pixel down, (20 - 16 - 1) / 2. A font
            // taller than the row starts at its top instead of above it.
            const int textTop = label.top + std::max<int>(0, (label.bottom - label.top - tm.tmHeight - 1) / 2);
            if (!item->text.empty())
                TextOutW(dc, label.left + 2, textTop, item->text.c_str(), static_cast<int>(item->text.size()));
            if (isCaret && t.focused && !t.edit) DrawFocus(dc, label);
        }
        // Sent even when the default drawing was skipped. `cd` still holds what the first stage
        // filled in, because this bit can only come from that answer.
        if (answer & CDRF_NOTIFYPOSTPAINT) {
            cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
            if (t.dead) break;
        }
    }
    // Reached also when the loop stopped early over a changed tree, so a parent that asked for the
    // final stage still gets it.
    if (!t.dead && (whole & CDRF_NOTIFYPOSTPAINT)) {
        cd = NMTVCUSTOMDRAW{};
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        cd.nmcd.hdc = dc;
        cd.nmcd.rc = client;
        Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
    RestoreDC(dc, saved);
}

} // namespace platform::controls::tree
