// The look of menus: the pop-up menu's item layout (check-mark column, text, accelerator
// column, sub-menu arrow) and the menu bar's row of items, drawn in the classic style (grey
// face inside a raised frame, the selected pop-up item on the highlight colour, the bar item
// whose menu is open pressed in and one selected from the keyboard raised, greyed items
// embossed, etched separators), and owner-drawn items measured and drawn by their owner
// (WM_MEASUREITEM when a menu is laid out, WM_DRAWITEM with ODT_MENU whenever they show).
#include <algorithm>
#include <cstdint>
#include <cwctype>

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::menus {

namespace {

// Painting works out the arrow column and the right edge of the text from these constants again
// instead of reading them from PopupLayout, so a spacing written as a plain number in one place
// would put drawing and layout out of step.
constexpr int kFrame = 3;            // the raised edge and one pixel of face
constexpr int kSeparatorHeight = 9;
constexpr int kGlyphSide = 16;       // the check column holds at least a 16-pixel picture
constexpr int kArrowColumn = 20;
constexpr int kAccelGap = 24;
constexpr int kMaxPicture = 256;     // larger pictures are cut to this
constexpr UINT kMaxOwnerDrawn = 4096; // an owner's measure beyond this is cut to it
constexpr int kBarPadding = 7;       // on each side of a bar item's text

// A null handle, or one GetObjectW can't describe, counts as an empty picture, so callers can
// measure optional bitmaps without testing them first. Layout and drawing both take their sizes
// from here, which keeps the cut to kMaxPicture the same in both.
SIZE PictureSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(bm), &bm)) return SIZE{0, 0};
    return SIZE{std::clamp<LONG>(bm.bmWidth, 0, kMaxPicture), std::clamp<LONG>(bm.bmHeight, 0, kMaxPicture)};
}

// What the check column shows for an item: its check-state picture, else its own picture.
HBITMAP ColumnPicture(const MenuItem& item) {
    // A checked item without a checked picture falls back to its own bitmap, never to the
    // unchecked one. The result is null when the item has none of these.
    const bool checked = (item.state & MF_CHECKED) != 0;
    if (checked && item.checkedBitmap) return item.checkedBitmap;
    if (!checked && item.uncheckedBitmap) return item.uncheckedBitmap;
    return item.bitmap;
}

// "&Open\tCtrl+O" gives "&Open". The '&' stays in, because DrawTextW turns it into the underline
// when measuring and when drawing.
std::wstring Label(const MenuItem& item) {
    const std::size_t tab = item.text.find(L'\t');
    return tab == std::wstring::npos ? item.text : item.text.substr(0, tab);
}

// Cuts at the first tab only, so a later tab stays in the accelerator text. Without a tab the
// result is empty, and the painter then draws no accelerator.
std::wstring Accelerator(const MenuItem& item) {
    const std::size_t tab = item.text.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : item.text.substr(tab + 1);
}

// DT_CALCRECT makes DrawTextW size the rectangle without drawing. The caller must already have
// selected the font the text will be painted with, or the columns won't fit it.
int MenuDrawTextWidth(HDC dc, const std::wstring& text) {
    if (text.empty()) return 0;
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

// The right and bottom edges are exclusive, as FillRect takes them; the glyph routines below count
// their pixels on that basis.
void MenuDrawFill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT r{left, top, right, bottom};
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// A picture at (x, y); a greyed item's picture is washed out towards the face colour.
void DrawPicture(HDC dc, HBITMAP bitmap, int x, int y, bool greyed) {
    // Two sizes are in play: this one is cut to kMaxPicture and limits what is blitted, while bm
    // keeps the full dimensions that the pixel copy needs.
    const SIZE size = PictureSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) return;
    BITMAP bm{};
    GetObjectW(bitmap, sizeof(bm), &bm);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    // A negative height makes the section top-down, so a picture taller than the limit loses its
    // bottom rows and not its top ones.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel the rows need no padding, which lets the greying loop walk the pixels
    // as one array of width times height.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC scratch = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(scratch, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        DeleteDC(scratch);
        return;
    }
    // GetDIBits answers the number of rows copied. Anything short of the full height draws
    // nothing, so a partly filled section never reaches the screen.
    if (GetDIBits(scratch, bitmap, 0, static_cast<UINT>(bm.bmHeight), bits, &info, DIB_RGB_COLORS) == bm.bmHeight) {
        if (greyed) {
            auto* px = static_cast<std::uint32_t*>(bits);
            const std::size_t n = static_cast<std::size_t>(bm.bmWidth) * static_cast<std::size_t>(bm.bmHeight);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t p = px[i];
                // Brightness is weighted 3:6:1 for red, green and blue, then squeezed into the
                // upper half of the range: black becomes 128, pure red (luma 76) becomes 166 and
                // white stays 255.
                const int luma = (static_cast<int>((p >> 16) & 0xFF) * 3 + static_cast<int>((p >> 8) & 0xFF) * 6 +
                                  static_cast<int>(p & 0xFF)) / 10;
                const auto g = static_cast<std::uint32_t>(128 + luma / 2);
                px[i] = (g << 16) | (g << 8) | g;
            }
        }
        HGDIOBJ old = SelectObject(scratch, section);
        BitBlt(dc, x, y, size.cx, size.cy, scratch, 0, 0, SRCCOPY);
        // The section has to leave the DC before it is deleted, since GDI doesn't delete a bitmap
        // that is still selected.
        SelectObject(scratch, old);
    }
    DeleteObject(section);
    DeleteDC(scratch);
}

// The check mark: a tick 7 pixels wide and 3 thick, centred at (cx, cy).
void DrawTick(HDC dc, int cx, int cy, COLORREF color) {
    // The top of the stroke in each column, counted down from y0. The short arm falls from 2 to 4
    // and the long arm climbs to 0; with the thickness of 3 the tick covers 7 rows, from cy - 3 to
    // cy + 3.
    static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    const int x0 = cx - 3;
    const int y0 = cy - 3;
    for (int i = 0; i < 7; ++i)
        MenuDrawFill(dc, x0 + i, y0 + kTop[i], x0 + i + 1, y0 + kTop[i] + 3, color);
}

// The radio mark: a filled dot of 6 pixels.
void DrawBullet(HDC dc, int cx, int cy, COLORREF color) {
    // Half the width of each row: the rows are 2, 4, 6, 6, 4 and 2 pixels wide and run from cy - 3
    // to cy + 2.
    static constexpr int kHalf[6] = {1, 2, 3, 3, 2, 1};
    for (int row = 0; row < 6; ++row)
        MenuDrawFill(dc, cx - kHalf[row], cy - 3 + row, cx + kHalf[row], cy - 2 + row, color);
}

// The sub-menu arrow: a triangle 4 pixels wide pointing right, centred on cy.
void DrawSubmenuArrow(HDC dc, int x, int cy, COLORREF color) {
    // Each column loses a pixel at the top and at the bottom, so the heights are 7, 5, 3 and 1 and
    // the tip lies on cy itself.
    for (int col = 0; col < 4; ++col)
        MenuDrawFill(dc, x + col, cy - 3 + col, x + col + 1, cy + 4 - col, color);
}

} // namespace

// Finds the character after the first single '&' and answers it in upper case, or 0 when nothing
// is marked: "&File" gives 'F' and "R&&D &x" gives 'X'. A typed character must be upper-cased too
// before it is compared. The loop stops one short of the end, so an '&' that closes the text marks
// nothing and text[i + 1] stays in range.
wchar_t Mnemonic(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] == L'&') {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(text[i + 1])));
    }
    return 0;
}

// The structure starts zeroed, so an owner that is gone or leaves the message unanswered yields an
// item of no size. The cut is made while the values are still unsigned: a -1 stored by the owner
// reads as a huge UINT and becomes kMaxOwnerDrawn, not a negative LONG that would run the layout
// backwards.
SIZE MeasureOwnerDrawn(HWND owner, const MenuItem& item) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemID = item.id;
    mis.itemData = item.data;
    if (IsWindow(owner)) SendMessageW(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    return SIZE{static_cast<LONG>(std::min<UINT>(mis.itemWidth, kMaxOwnerDrawn)),
                static_cast<LONG>(std::min<UINT>(mis.itemHeight, kMaxOwnerDrawn))};
}

// Sends the owner WM_DRAWITEM with the DC already set up with the menu font and the colours for
// the selection state. Filling the background is left to the callers, which decide when it is
// wanted.
void DrawOwnerDrawn(HWND owner, HMENU menu, HDC dc, const MenuItem& item, const RECT& r, UINT action,
                    bool selected) {
    if (!IsWindow(owner)) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = item.id;
    dis.itemAction = action;
    if (selected) dis.itemState |= ODS_SELECTED;
    if (item.state & MF_GRAYED) dis.itemState |= ODS_GRAYED;
    if (item.state & MF_DISABLED) dis.itemState |= ODS_DISABLED;
    if (item.state & MF_CHECKED) dis.itemState |= ODS_CHECKED;
    if (item.state & MFS_DEFAULT) dis.itemState |= ODS_DEFAULT;
    dis.hwndItem = reinterpret_cast<HWND>(menu); // for menus: the menu holding the item
    dis.hDC = dc;
    dis.rcItem = r;
    dis.itemData = item.data;
    // The owner may select its own objects or change modes on this DC, so its whole state is saved
    // and put back, along with the font and colours set here. Otherwise one item's settings would
    // leak into the next.
    const int saved = SaveDC(dc);
    SelectObject(dc, DefaultControlFont());
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SendMessageW(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    RestoreDC(dc, saved);
}

// Works in two passes: the first finds the widest content of each column, the second stacks the
// rows at the common width. The result has one rectangle for each item at the same index, in
// client coordinates; hit testing and painting index both vectors together.
PopupLayout LayoutPopup(std::vector<MenuItem> items, HWND owner, HMENU menu) {
    PopupLayout layout;
    layout.items = std::move(items);
    layout.owner = owner;
    layout.menu = menu;
    // The owner measures its items first (it may be asked before anything is shown).
    std::vector<SIZE> measured(layout.items.size(), SIZE{0, 0});
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        if (layout.items[i].IsOwnerDrawn()) measured[i] = MeasureOwnerDrawn(owner, layout.items[i]);
    // No window is needed to measure text, only a DC with the right font, which must be the one
    // PaintPopupItem selects.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);

    int pictureW = 0, pictureH = 0, labelW = 0, accelW = 0, ownerW = 0;
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const MenuItem& item = layout.items[i];
        // Owner-drawn is tested before separator here, in the row heights and in painting. The
        // three must keep the same order, or an item that is both would be measured one way and
        // drawn another.
        if (item.IsOwnerDrawn()) {
            ownerW = std::max<int>(ownerW, measured[i].cx);
            continue;
        }
        if (item.IsSeparator()) continue;
        // All three pictures count, even those not showing now, so the column has room for
        // whichever one the check state calls for.
        for (HBITMAP b : {item.bitmap, item.checkedBitmap, item.uncheckedBitmap}) {
            const SIZE s = PictureSize(b);
            pictureW = std::max<int>(pictureW, s.cx);
            pictureH = std::max<int>(pictureH, s.cy);
        }
        if (item.type & MFT_BITMAP) {
            const SIZE s = PictureSize(item.typeBitmap);
            labelW = std::max<int>(labelW, s.cx);
            pictureH = std::max<int>(pictureH, s.cy);
        } else {
            labelW = std::max(labelW, MenuDrawTextWidth(dc, Label(item)));
            accelW = std::max(accelW, MenuDrawTextWidth(dc, Accelerator(item)));
        }
    }
    // Ordinary rows share one height. A 13-pixel font alone gives 19; a 16-pixel picture raises it
    // to 20. The 4 spare pixels hold the pressed frame that a checked picture gets, 2 above and 2
    // below.
    const int rowHeight = std::max<int>(tm.tmHeight + 6, pictureH + 4);
    layout.checkLeft = kFrame;
    layout.checkWidth = std::max(kGlyphSide, pictureW) + 4;
    layout.textLeft = layout.checkLeft + layout.checkWidth + 4;
    // The gap is added only if some item has an accelerator. Without pictures the check column is
    // 20 wide and text starts at 27; a 60-pixel label and a 40-pixel accelerator then put
    // accelLeft at 111 and the width at 174, before any wider owner-drawn item is considered.
    layout.accelLeft = layout.textLeft + labelW + (accelW ? kAccelGap : 0);
    layout.width = layout.accelLeft + accelW + kArrowColumn + kFrame;
    // Room for an owner-drawn item: its width, and a check mark's width as the system adds.
    layout.width = std::max(layout.width, kFrame + ownerW + GetSystemMetrics(SM_CXMENUCHECK) + kFrame);

    // Rows are stacked without gaps: a separator between two 19-pixel rows gives tops of 3, 22 and
    // 31, and a total height of 53.
    int y = kFrame;
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const MenuItem& item = layout.items[i];
        const int h = item.IsOwnerDrawn() ? measured[i].cy : item.IsSeparator() ? kSeparatorHeight : rowHeight;
        layout.rects.push_back(RECT{kFrame, y, layout.width - kFrame, y + h});
        y += h;
    }
    layout.height = y + kFrame;
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return layout;
}

// Answers -2 outside the menu, -1 inside it but on no usable item (the frame or a separator), and
// otherwise the index. Greyed items do answer their index, so refusing to run them is up to the
// caller.
int ItemAt(const PopupLayout& layout, POINT client) {
    if (client.x < 0 || client.y < 0 || client.x >= layout.width || client.y >= layout.height) return -2;
    for (std::size_t i = 0; i < layout.rects.size(); ++i) {
        if (Contains(layout.rects[i], client)) return layout.items[i].IsSeparator() ? -1 : static_cast<int>(i);
    }
    return -1;
}

// Passing -1 as selected matches no index and draws the menu with nothing highlighted.
void PaintPopup(HDC dc, const PopupLayout& layout, int selected) {
    RECT all{0, 0, layout.width, layout.height};
    FillRect(dc, &all, SysBrush(COLOR_MENU));
    DrawRaisedEdge(dc, all);
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        PaintPopupItem(dc, layout, static_cast<int>(i), static_cast<int>(i) == selected, ODA_DRAWENTIRE);
}

// Repaints the item's whole rectangle for ordinary items, so one row can be redrawn when the
// selection moves without repainting the menu. An index out of range, such as the negative answers
// of ItemAt, is ignored.
void PaintPopupItem(HDC dc, const PopupLayout& layout, int index, bool isSelected, UINT action) {
    if (index < 0 || static_cast<std::size_t>(index) >= layout.items.size()) return;
    const MenuItem& item = layout.items[static_cast<std::size_t>(index)];
    const RECT& r = layout.rects[static_cast<std::size_t>(index)];
    if (item.IsOwnerDrawn()) {
        // Only a full draw clears the background. For a change of selection the owner finds its
        // earlier drawing still there and may alter just part of it.
        if (action == ODA_DRAWENTIRE) FillRect(dc, &r, SysBrush(COLOR_MENU));
        DrawOwnerDrawn(layout.owner, layout.menu, dc, item, r, action, isSelected);
        return;
    }
    if (item.IsSeparator()) {
        // Puts the line near the middle: in a row 9 high, at r.top + 3.
        DrawEtchedHorz(dc, r.left + 1, r.right - 1, r.top + (r.bottom - r.top) / 2 - 1);
        return;
    }
    // The early returns above come before anything is selected, so only the path from here on has
    // to restore the DC at the end.
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = GetTextColor(dc);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    const bool greyed = item.IsGrayed();
    FillRect(dc, &r, SysBrush(isSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    COLORREF color = GetSysColor(isSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    // Grey wins over the highlight text colour, and the check mark and arrow take it as well.
    if (greyed) color = GetSysColor(COLOR_GRAYTEXT);
    // Greyed text on the face is embossed; on the highlight it is plain grey.
    const bool embossed = greyed && !isSelected;
    const int cy = (r.top + r.bottom) / 2;

    // The check column.
    const HBITMAP picture = ColumnPicture(item);
    // In a column without wide pictures the centre is 3 + 10 = 13, so a 16-pixel picture starts at
    // 5 and leaves 2 pixels on either side.
    const int columnCx = layout.checkLeft + layout.checkWidth / 2;
    if (picture) {
        const SIZE s = PictureSize(picture);
        DrawPicture(dc, picture, columnCx - s.cx / 2, cy - s.cy / 2, greyed);
    }
    const bool checked = (item.state & MF_CHECKED) != 0;
    // An item with its own checked picture already shows its state through ColumnPicture, so no
    // mark is added.
    if (checked && !item.checkedBitmap) {
        if (item.bitmap) {
            // A checked item with a picture shows the picture pressed in.
            const SIZE s = PictureSize(item.bitmap);
            // Halving and then adding the full size repeats DrawPicture's rounding, so the frame
            // stays 2 pixels from the picture for odd sizes too. A 16-pixel picture centred at 13
            // gets a frame from 3 to 23, the full width of the column.
            const RECT frame{columnCx - s.cx / 2 - 2, cy - s.cy / 2 - 2, columnCx - s.cx / 2 + s.cx + 2,
                             cy - s.cy / 2 + s.cy + 2};
            Draw3dRect(dc, frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        } else if (item.type & MFT_RADIOCHECK) {
            DrawBullet(dc, columnCx, cy, color);
        } else {
            DrawTick(dc, columnCx, cy, color);
        }
    }

    // The text (or the item's bitmap) and the accelerator.
    RECT labelRect{layout.textLeft, r.top, layout.width - kFrame - kArrowColumn, r.bottom};
    if (item.type & MFT_BITMAP) {
        const SIZE s = PictureSize(item.typeBitmap);
        DrawPicture(dc, item.typeBitmap, layout.textLeft, cy - s.cy / 2, greyed);
    } else {
        const std::wstring label = Label(item);
        const std::wstring accel = Accelerator(item);
        // Accelerators start at one shared left edge, set by the widest label in the menu, so they
        // line up across the rows.
        RECT accelRect{layout.accelLeft, r.top, layout.width - kFrame - kArrowColumn, r.bottom};
        if (embossed) {
            DrawDisabledText(dc, label, labelRect, format);
            if (!accel.empty()) DrawDisabledText(dc, accel, accelRect, format);
        } else {
            SetTextColor(dc, color);
            DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &labelRect, format);
            if (!accel.empty()) DrawTextW(dc, accel.c_str(), static_cast<int>(accel.size()), &accelRect, format);
        }
    }
    if (item.subMenu) {
        // Centres the 4-pixel arrow in its column: in a menu 174 wide the column runs from 151 to
        // 171 and the arrow starts at 159.
        DrawSubmenuArrow(dc, r.right - kArrowColumn / 2 - 2, cy,
                         embossed ? GetSysColor(COLOR_GRAYTEXT) : color);
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// ---- the menu bar ----

bool LayoutBar(HWND hwnd, BarLayout* layout) {
    // Everything is built in a local and moved out at the end, so the caller's layout is untouched
    // when the answer is false. The rectangles are relative to the window's top left corner, to
    // suit a window DC; screen positions need the window's origin added.
    BarLayout out;
    out.owner = hwnd;
    out.menu = GetMenu(hwnd);
    if (!BarRectInWindow(hwnd, &out.bar) || !Snapshot(out.menu, &out.items)) return false;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    std::vector<int> widths;
    for (const MenuItem& item : out.items) {
        int w = 0;
        if (item.IsOwnerDrawn())
            w = MeasureOwnerDrawn(hwnd, item).cx;
        else if (item.IsSeparator())
            w = 0;
        else if (item.type & MFT_BITMAP)
            w = PictureSize(item.typeBitmap).cx + 2 * kBarPadding;
        else
            w = MenuDrawTextWidth(dc, Label(item)) + 2 * kBarPadding;
        // Separators add a width of 0 instead of being skipped, so widths, items and rects keep
        // the same indexes.
        widths.push_back(w);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    // Left to right; from the first MFT_RIGHTJUSTIFY item on, the rest sit at the right end.
    std::size_t justified = out.items.size();
    // Only the first flagged item matters: those after it go to the right end whether or not they
    // carry the flag. Without one, justified stays at the item count and the right-hand loop below
    // doesn't run.
    for (std::size_t i = 0; i < out.items.size(); ++i) {
        if (out.items[i].type & MFT_RIGHTJUSTIFY) {
            justified = i;
            break;
        }
    }
    const LONG top = out.bar.top;
    const LONG bottom = out.bar.bottom - 1; // the bar's last row stays the face colour
    out.rects.assign(out.items.size(), RECT{0, 0, 0, 0});
    LONG x = out.bar.left;
    for (std::size_t i = 0; i < justified; ++i) {
        out.rects[i] = RECT{x, top, x + widths[i], bottom};
        x += widths[i];
    }
    LONG right = out.bar.right;
    // Walks from the last item back, so the right-hand group keeps its order. In a bar from 0 to
    // 300 with widths 40, 50 and 60 and the last item justified, the items lie at 0-40, 40-90 and
    // 240-300. The test compares i before lowering it, so the unsigned index never wraps inside
    // the body.
    for (std::size_t i = out.items.size(); i-- > justified;) {
        out.rects[i] = RECT{right - widths[i], top, right, bottom};
        right -= widths[i];
    }
    // What does not fit is cut off: never drawn, never hit.
    for (RECT& r : out.rects) {
        // An item running past the right end is shortened and stays usable. One that starts beyond
        // that end, or left of the bar, gets an empty rectangle, which painting and hit testing
        // pass over.
        r.right = std::min(r.right, out.bar.right);
        if (r.left >= r.right || r.left < out.bar.left) r = RECT{0, 0, 0, 0};
    }
    *layout = std::move(out);
    return true;
}

// Takes a point relative to the window, not the client area or the screen, to match LayoutBar's
// rectangles.
int BarItemAt(const BarLayout& layout, POINT window) {
    for (std::size_t i = 0; i < layout.rects.size(); ++i) {
        const RECT& r = layout.rects[i];
        if (r.right > r.left && !layout.items[i].IsSeparator() && Contains(r, window)) return static_cast<int>(i);
    }
    return -1;
}

// The open flag describes the bar as a whole but changes only the look of the selected item.
void PaintBar(HDC dc, const BarLayout& layout, int selected, bool open) {
    FillRect(dc, &layout.bar, SysBrush(COLOR_MENU));
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        PaintBarItem(dc, layout, static_cast<int>(i), static_cast<int>(i) == selected, open, ODA_DRAWENTIRE);
}

void PaintBarItem(HDC dc, const BarLayout& layout, int index, bool selected, bool open, UINT action) {
    if (index < 0 || static_cast<std::size_t>(index) >= layout.items.size()) return;
    const MenuItem& item = layout.items[static_cast<std::size_t>(index)];
    const RECT& r = layout.rects[static_cast<std::size_t>(index)];
    if (r.right <= r.left || item.IsSeparator()) return;
    // Clearing first removes the edge left by an earlier selected state, so an item can be redrawn
    // alone.
    FillRect(dc, &r, SysBrush(COLOR_MENU));
    if (item.IsOwnerDrawn()) {
        // The owner is told about the selection but gets no raised or pressed edge from here;
        // showing it is the owner's part.
        DrawOwnerDrawn(layout.owner, layout.menu, dc, item, r, action, selected);
        return;
    }
    if (selected) {
        // Pressed in while its menu is open, raised while only selected.
        if (open)
            Draw3dRect(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        else
            Draw3dRect(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    // An open item's content moves one pixel right and down with the pressed edge, while the edge
    // itself stays on r.
    const int shift = selected && open ? 1 : 0;
    if (item.type & MFT_BITMAP) {
        const SIZE s = PictureSize(item.typeBitmap);
        DrawPicture(dc, item.typeBitmap, r.left + kBarPadding + shift, (r.top + r.bottom - s.cy) / 2 + shift,
                    item.IsGrayed());
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = GetTextColor(dc);
    const std::wstring label = Label(item);
    const RECT textRect{r.left + shift, r.top + shift, r.right + shift, r.bottom + shift};
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    // A greyed item stays embossed even when selected, because the bar shows selection with an
    // edge and keeps the face colour behind the text, unlike a pop-up row.
    if (item.IsGrayed()) {
        DrawDisabledText(dc, label, textRect, format);
    } else {
        SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
        RECT t = textRect;
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &t, format);
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

} // namespace platform::controls::menus
