// Painting the toolbar: the face and the divider, then each button (its edge as plain,
// hot, pressed or checked, its image from the normal, hot or disabled list or embossed
// when disabled without one, its text, its drop-down arrow) and separators, through the
// NM_CUSTOMDRAW stages in which the parent may colour a button's text or draw it itself.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/controls/toolbar_internal.h"

namespace platform::controls::toolbar {

namespace {

// Empty or inverted rectangles return before a brush exists, so the brush created below is deleted
// on the one path that creates it.
void Fill(HDC dc, const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// A checked button's face: the light and face colours in a checkerboard.
void Dither(HDC dc, const RECT& r) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    Fill(dc, r, GetSysColor(COLOR_BTNFACE));
    // The start offset selects the pixels where x + y is even, whatever the rectangle's corner.
    // With left 5, row 2 starts at 6 and row 3 at 5, so neighbouring faces share one pattern.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((r.left + y) & 1); x < r.right; x += 2)
            SetPixel(dc, x, y, light);
}

// A disabled image without a list of its own: its dark pixels embossed, the highlight copy
// one pixel down-right under the shadow copy.
void DrawEmbossed(HDC dc, HIMAGELIST list, int index, int x, int y) {
    int cx = 0, cy = 0;
    if (!ImageList_GetIconSize(list, &cx, &cy)) return;
    // Magenta marks the pixels the image leaves untouched. It reads the same as a COLORREF and as
    // a 32-bit DIB pixel, although the two store red and blue in opposite order.
    constexpr COLORREF kKey = RGB(255, 0, 255);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    // A negative height makes the DIB top-down, so row * cx + col below addresses rows in screen
    // order. At 32 bits a row has no padding.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC scratch = CreateCompatibleDC(nullptr);
    HBITMAP section = CreateDIBSection(scratch, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        DeleteDC(scratch);
        return;
    }
    HGDIOBJ old = SelectObject(scratch, section);
    const RECT all{0, 0, cx, cy};
    Fill(scratch, all, kKey);
    ImageList_Draw(list, index, scratch, 0, 0, ILD_TRANSPARENT);
    // GDI may batch drawing calls. The flush makes sure the image has reached the section before
    // its bits are read directly.
    GdiFlush();
    const auto* px = static_cast<const std::uint32_t*>(bits);
    std::vector<bool> ink(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy), false);
    for (std::size_t k = 0; k < ink.size(); ++k) {
        const std::uint32_t p = px[k] & 0xFFFFFF;
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        // Ink is a non-key pixel whose weighted brightness is below 192. Grey 128 gives 128 and is
        // kept; yellow (255, 255, 0) gives 226 and is dropped, as is grey 192 itself.
        ink[k] = p != 0xFF00FF && (r * 30 + g * 59 + b * 11) / 100 < 192;
    }
    // The section must leave the DC before it can be deleted. From here on only the ink mask is
    // needed.
    SelectObject(scratch, old);
    DeleteObject(section);
    DeleteDC(scratch);
    // Pass 0 puts the highlight at an offset of one pixel and pass 1 the shadow at none. The order
    // matters: where the copies overlap, the shadow must win.
    for (int pass = 0; pass < 2; ++pass) {
        const COLORREF c = GetSysColor(pass == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
        const int d = pass == 0 ? 1 : 0;
        for (int row = 0; row < cy; ++row)
            for (int col = 0; col < cx; ++col)
                if (ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(cx) + col])
                    SetPixel(dc, x + col + d, y + row + d, c);
    }
}

// The edge of a button part: flat toolbars show one only when hot, pressed or checked.
void DrawEdge(HDC dc, const RECT& r, bool flat, bool hot, bool down) {
    // On a flat toolbar down wins over hot, and with neither no edge is drawn. Otherwise hot is
    // ignored and an edge is drawn in both cases.
    if (flat) {
        if (down)
            Draw3dRect(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        else if (hot)
            Draw3dRect(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    if (down)
        DrawRaisedEdge(dc, r, true);
    else
        DrawRaisedEdge(dc, r, false);
}

// Builds the state bits the parent sees in the item notices. A mouse press counts here whichever
// part t.press names, as long as pressInside holds; PaintButton tells the button from its arrow.
UINT ItemState(const Toolbar& t, int i, bool enabled) {
    const Button& b = t.buttons[static_cast<std::size_t>(i)];
    UINT s = 0;
    if (b.state & TBSTATE_CHECKED) s |= CDIS_CHECKED;
    if ((b.state & TBSTATE_PRESSED) || (t.pressed == i && t.pressInside)) s |= CDIS_SELECTED;
    if (!enabled) s |= CDIS_DISABLED;
    if (t.hot == i && (Style(t) & TBSTYLE_FLAT)) s |= CDIS_HOT;
    if (b.state & TBSTATE_INDETERMINATE) s |= CDIS_INDETERMINATE;
    return s;
}

void PaintButton(Toolbar& t, HDC dc, int i, bool windowEnabled, COLORREF textColor) {
    const Button& b = t.buttons[static_cast<std::size_t>(i)];
    const DWORD style = Style(t);
    const bool flat = (style & TBSTYLE_FLAT) != 0;
    RECT r = b.rect;
    if (b.style & BTNS_SEP) {
        // A separator shows a line on flat toolbars only and is plain space elsewhere. A rectangle
        // from 40 to 48 puts the line at x = 43.
        if (flat) DrawEtchedVert(dc, (r.left + r.right) / 2 - 1, r.top + 2, r.bottom - 2);
        return;
    }
    const bool enabled = windowEnabled && (b.state & TBSTATE_ENABLED);
    const bool hot = enabled && t.hot == i && flat;
    // The button part looks pressed only while the pointer is inside, while the arrow part below
    // stays pressed without that test.
    const bool pushedButton =
        (b.state & TBSTATE_PRESSED) || (t.pressed == i && t.pressInside && t.press == Press::Button);
    const bool pushedArrow = t.pressed == i && t.press == Press::Arrow;
    const bool checked = (b.state & TBSTATE_CHECKED) != 0;
    // Starts as an empty strip at the right edge. With a separate arrow part, r gives up that
    // width, so the face, edge, image and text below are laid out in the remaining part.
    RECT arrow{r.right, r.top, r.right, r.bottom};
    if (ArrowPart(t, b)) {
        arrow.left = r.right - ArrowWidth();
        r.right = arrow.left;
    }
    const bool whole = (b.style & BTNS_WHOLEDROPDOWN) != 0;
    // A whole drop-down shows its press as one button.
    const bool down = pushedButton || (pushedArrow && (whole || !ArrowPart(t, b)));
    if (checked && !down) {
        RECT face = r;
        InflateBy(face, -1, -1);
        Dither(dc, face);
    }
    // Pressing the arrow passes hot for the main part, so on a flat toolbar both parts keep an
    // edge. A checked button uses the sunken edge even when not pressed.
    DrawEdge(dc, r, flat, hot || pushedArrow, down || checked);
    if (ArrowPart(t, b)) {
        DrawEdge(dc, arrow, flat, hot || pushedButton, pushedArrow);
        RECT glyph = arrow;
        if (pushedArrow) OffsetBy(glyph, 1, 1);
        DrawArrowGlyph(dc, glyph, Arrow::Down, !enabled);
    }
    // Pressed or checked content moves one pixel right and down. For r from 0 to 30, content runs
    // from 3 to 27, or from 4 to 28 when shifted.
    const int shift = (down || checked) ? 1 : 0;
    RECT content = r;
    InflateBy(content, -3, -3);
    OffsetBy(content, shift, shift);
    if (whole) {
        // The glyph takes the last 13 pixels of the content, which is already shifted, so it needs
        // no offset of its own. Image and text then share what is left.
        RECT glyph{content.right - 13, content.top, content.right, content.bottom};
        DrawArrowGlyph(dc, glyph, Arrow::Down, !enabled);
        content.right -= 13;
    }
    const bool list = (style & TBSTYLE_LIST) != 0;
    if (HasImage(t, b)) {
        const int cx = t.bitmapSize.cx, cy = t.bitmapSize.cy;
        // List style puts the image at the left, centred vertically; otherwise it is at the top,
        // centred horizontally. With content from 3 to 27 and a 16-pixel image, x is 7.
        const int x = list ? content.left : (content.left + content.right - cx) / 2;
        const int y = list ? (content.top + content.bottom - cy) / 2 : r.top + 3 + shift;
        if (!enabled && t.disabledImages)
            ImageList_Draw(t.disabledImages, b.image, dc, x, y, ILD_TRANSPARENT);
        else if (!enabled)
            DrawEmbossed(dc, t.images, b.image, x, y);
        else
            ImageList_Draw(hot && t.hotImages ? t.hotImages : t.images, b.image, dc, x, y, ILD_TRANSPARENT);
        // The text gets what the image leaves over: the space to its right in list style, the
        // space below it otherwise.
        if (list)
            content.left = x + cx + 3;
        else
            content.top = y + cy + 1;
    } else if (!list && t.images) {
        // A button without an image still leaves the height of one, so its text lines up with that
        // of its neighbours.
        content.top = r.top + 3 + shift + t.bitmapSize.cy + 1;
    }
    if (!TextShown(t, b)) return;
    UINT format = DT_SINGLELINE | DT_END_ELLIPSIS | ((b.style & BTNS_NOPREFIX) ? DT_NOPREFIX : 0);
    format |= list ? (DT_LEFT | DT_VCENTER) : (DT_CENTER | DT_TOP);
    // Disabled text is drawn without textColor, so a colour set by the parent shows on enabled
    // buttons only.
    if (!enabled) {
        DrawDisabledText(dc, b.text, content, format);
        return;
    }
    SetTextColor(dc, textColor);
    DrawTextW(dc, b.text.c_str(), static_cast<int>(b.text.size()), &content, format);
}

} // namespace

void Paint(Toolbar& t, HDC dc, const RECT& area) {
    RECT client{};
    GetClientRect(t.hwnd, &client);
    // Face and divider are painted before the first notice, so they are there even when the parent
    // answers CDRF_SKIPDEFAULT.
    Fill(dc, area, GetSysColor(COLOR_BTNFACE));
    if (TopBorder(t)) DrawEtchedHorz(dc, 0, client.right, 0);
    // Must run before the loop, which reads each button's rect for clipping and for the notices.
    Layout(t);
    // Covers the font, background mode and text colour set below, and what the parent changes in
    // the DC during notices. Each way out must restore it.
    const int saved = SaveDC(dc);
    SelectObject(dc, FontOf(t));
    SetBkMode(dc, TRANSPARENT);
    const bool windowEnabled = IsWindowEnabled(t.hwnd) != FALSE;

    NMTBCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    const LRESULT whole = Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
    // The parent's code runs inside Notify, so t.dead is tested after it before any further
    // painting.
    if (t.dead || (whole & CDRF_SKIPDEFAULT)) {
        RestoreDC(dc, saved);
        return;
    }
    for (int i = 0; i < static_cast<int>(t.buttons.size()) && !t.dead; ++i) {
        const Button& b = t.buttons[static_cast<std::size_t>(i)];
        // Edges are half-open: a button from 60 to 100 lies outside an area starting at 100.
        // Skipped buttons send no item notices either.
        if ((b.state & TBSTATE_HIDDEN) || b.rect.right <= area.left || b.rect.left >= area.right ||
            b.rect.bottom <= area.top || b.rect.top >= area.bottom)
            continue;
        COLORREF text = GetSysColor(COLOR_BTNTEXT);
        LRESULT answer = CDRF_DODEFAULT;
        // Item notices go out only if the parent asked for them in its answer to the first stage.
        // Separators are painted without one.
        if ((whole & CDRF_NOTIFYITEMDRAW) && !(b.style & BTNS_SEP)) {
            cd = NMTBCUSTOMDRAW{};
            cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            cd.nmcd.hdc = dc;
            cd.nmcd.rc = b.rect;
            cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(b.command);
            cd.nmcd.uItemState = ItemState(t, i, windowEnabled && (b.state & TBSTATE_ENABLED));
            cd.nmcd.lItemlParam = static_cast<LPARAM>(b.data);
            cd.clrText = text;
            cd.clrBtnFace = GetSysColor(COLOR_BTNFACE);
            cd.clrBtnHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
            answer = Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
            // The handler may have changed the button list, so index i is checked again.
            // PaintButton then looks the button up by index.
            if (t.dead || !Valid(t, i)) break;
            text = cd.clrText;
            // The handler may have selected another font into the DC; the button's text is drawn
            // in the toolbar's own.
            SelectObject(dc, FontOf(t));
        }
        if (!(answer & CDRF_SKIPDEFAULT)) PaintButton(t, dc, i, windowEnabled, text);
        // This bit can only come from an item notice, so cd still describes this button and only
        // the stage changes. The notice is sent even when the parent drew the button itself.
        if (answer & CDRF_NOTIFYPOSTPAINT) {
            cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
        }
    }
    if (!t.dead && (whole & CDRF_NOTIFYPOSTPAINT)) {
        cd = NMTBCUSTOMDRAW{};
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        cd.nmcd.hdc = dc;
        cd.nmcd.rc = client;
        Notify(t, cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
    RestoreDC(dc, saved);
}

} // namespace platform::controls::toolbar
