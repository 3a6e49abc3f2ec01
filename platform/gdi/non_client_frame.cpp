// The classic frame of captioned windows.
//
// From the outside in (widths as GetSystemMetrics gives them, matching what the window
// manager reserves in WM_NCCALCSIZE):
//   the outer frame  SM_CXFRAME with WS_THICKFRAME, else SM_CXDLGFRAME: a raised edge (3D light
//                    and dark shadow, then highlight and shadow), the rest in the face colour
//   the caption      SM_CYCAPTION (SM_CYSMCAPTION with WS_EX_TOOLWINDOW): the bar in the active
//                    or inactive caption colour, its last row in the face colour; the window
//                    text in the default GUI font; the close, maximize and minimize boxes
//                    and the class's icon as platform/wm/caption_layout.h places them
//   the menu bar     SM_CYMENU when the window has one (drawn by the menus, not here)
//   WS_EX_STATICEDGE one pixel, shadow over highlight
//   WS_EX_CLIENTEDGE two pixels, sunken
#include "platform/gdi/non_client_frame.h"

#include <algorithm>
#include <string>

#include "platform/controls/menu_bar.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/text.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/icon.h"
#include "platform/wm/caption_layout.h"
#include "platform/wm/frame_state.h"

namespace platform::gdi {

namespace {

void Fill(HDC dc, const RECT& r, int colour) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A one-pixel rectangle, `topLeft` along the top and left, `bottomRight` along the bottom and
// right; r then lies inside it.
void Edge(HDC dc, RECT& r, int topLeft, int bottomRight) {
    Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// A ring `width` pixels wide along the inside of r, in one colour; r then lies inside it.
void Ring(HDC dc, RECT& r, int width, int colour) {
    if (width <= 0) return;
    Fill(dc, RECT{r.left, r.top, r.right, r.top + width}, colour);
    Fill(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, colour);
    Fill(dc, RECT{r.left, r.top + width, r.left + width, r.bottom - width}, colour);
    Fill(dc, RECT{r.right - width, r.top + width, r.right, r.bottom - width}, colour);
    r = RECT{r.left + width, r.top + width, r.right - width, r.bottom - width};
}

// A caption button's face: raised, or pushed in while it is held down. Answers the inner
// rectangle its glyph goes in (one pixel down and right when pushed).
RECT ButtonFace(HDC dc, const RECT& box, bool pushed) {
    Fill(dc, box, COLOR_BTNFACE);
    RECT inner = box;
    if (pushed) {
        Edge(dc, inner, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
        Edge(dc, inner, COLOR_BTNSHADOW, COLOR_3DLIGHT);
        return RECT{inner.left + 1, inner.top + 1, inner.right + 1, inner.bottom + 1};
    }
    Edge(dc, inner, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    Edge(dc, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    return inner;
}

// The close box: a cross in the button text colour.
void CloseBox(HDC dc, const RECT& box, bool pushed) {
    const RECT inner = ButtonFace(dc, box, pushed);
    // The small caption of a tool window has room for a thinner cross with less margin;
    // two-pixel strokes in it would run together into a blot.
    const int room = std::min(inner.right - inner.left, inner.bottom - inner.top);
    const int side = room - (room >= 12 ? 4 : 2);
    if (side < 3) return;
    const int stroke = side >= 7 ? 2 : 1;
    const int x = inner.left + (inner.right - inner.left - (side + stroke - 1)) / 2;
    const int y = inner.top + (inner.bottom - inner.top - side) / 2;
    for (int k = 0; k < side; ++k) { // the two diagonals, mirror images
        Fill(dc, RECT{x + k, y + k, x + k + stroke, y + k + 1}, COLOR_BTNTEXT);
        Fill(dc, RECT{x + side - 1 - k, y + k, x + side - 1 - k + stroke, y + k + 1}, COLOR_BTNTEXT);
    }
}

enum class Glyph { Minimize, Maximize, Restore };

// The minimize, maximize or restore box; a disabled one shows its glyph embossed in grey.
void SizeBox(HDC dc, const RECT& box, Glyph glyph, bool pushed, bool enabled) {
    const RECT inner = ButtonFace(dc, box, pushed);
    const int w = inner.right - inner.left;
    const int h = inner.bottom - inner.top;
    const int side = std::min(w, h) - 4;
    if (side < 4) return;
    const int x = inner.left + (w - side) / 2;
    const int y = inner.top + (h - side) / 2;
    auto draw = [&](int dx, int dy, int colour) {
        const int l = x + dx, t = y + dy;
        switch (glyph) {
        case Glyph::Minimize: // a bar along the bottom
            Fill(dc, RECT{l + 1, t + side - 2, l + side - 2, t + side}, colour);
            break;
        case Glyph::Maximize: { // a window with a thick title
            RECT frame{l, t, l + side, t + side};
            Fill(dc, RECT{frame.left, frame.top, frame.right, frame.top + 2}, colour);
            Fill(dc, RECT{frame.left, frame.top, frame.left + 1, frame.bottom}, colour);
            Fill(dc, RECT{frame.right - 1, frame.top, frame.right, frame.bottom}, colour);
            Fill(dc, RECT{frame.left, frame.bottom - 1, frame.right, frame.bottom}, colour);
            break;
        }
        case Glyph::Restore: { // two such windows, the front one lower left
            const int small = side * 2 / 3;
            for (const POINT corner : {POINT{l + side - small, t}, POINT{l, t + side - small}}) {
                const RECT frame{corner.x, corner.y, corner.x + small, corner.y + small};
                if (corner.x == l) Fill(dc, RECT{frame.left, frame.top, frame.right, frame.bottom}, COLOR_BTNFACE);
                Fill(dc, RECT{frame.left, frame.top, frame.right, frame.top + 2}, colour);
                Fill(dc, RECT{frame.left, frame.top, frame.left + 1, frame.bottom}, colour);
                Fill(dc, RECT{frame.right - 1, frame.top, frame.right, frame.bottom}, colour);
                Fill(dc, RECT{frame.left, frame.bottom - 1, frame.right, frame.bottom}, colour);
            }
            break;
        }
        }
    };
    if (enabled) {
        draw(0, 0, COLOR_BTNTEXT);
    } else {
        draw(1, 1, COLOR_BTNHIGHLIGHT);
        draw(0, 0, COLOR_GRAYTEXT);
    }
}

void CaptionTextIn(HDC dc, HWND hwnd, RECT r, bool active) {
    const std::wstring text = platform::wm::CaptionText(hwnd);
    if (text.empty() || r.right <= r.left) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    RestoreDC(dc, saved);
}

} // namespace

void PaintNonClientFrame(HWND hwnd, HDC dc) {
    if (!dc || !IsWindow(hwnd)) return;
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    if ((style & WS_CAPTION) != WS_CAPTION) return;
    RECT window;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &window) || !ClientToScreen(hwnd, &origin)) return;

    const int outer = GetSystemMetrics((style & WS_THICKFRAME) ? SM_CXFRAME : SM_CXDLGFRAME);
    const int staticEdge = (exStyle & WS_EX_STATICEDGE) ? GetSystemMetrics(SM_CXBORDER) : 0;
    const int clientEdge = (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0;
    const int caption = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    const int menuBar = platform::controls::MenuBarHeight(hwnd);
    // Only a frame the window manager reserved: a display driver that decorates top-level
    // windows itself leaves no room for it.
    int left = origin.x - window.left;
    if ((style & WS_VSCROLL) && (exStyle & WS_EX_LEFTSCROLLBAR)) left -= GetSystemMetrics(SM_CXVSCROLL);
    const int top = origin.y - window.top;
    const int border = outer + staticEdge + clientEdge;
    if (left != border || top != border + caption + menuBar) return;

    const bool active = platform::wm::FrameActive(hwnd);
    RECT r{0, 0, window.right - window.left, window.bottom - window.top};
    Edge(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    Edge(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    Ring(dc, r, outer - 2, COLOR_BTNFACE);

    RECT bar{r.left, r.top, r.right, r.top + caption - 1};
    Fill(dc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(dc, RECT{r.left, bar.bottom, r.right, bar.bottom + 1}, COLOR_BTNFACE);
    // Buttons and icon where the window manager's hit test finds them.
    const platform::wm::CaptionLayout layout = platform::wm::LayoutCaption(hwnd);
    int textLeft = bar.left + 4;
    int textRight = bar.right - 2;
    if (layout.iconHandle) {
        DrawIconEx(dc, layout.icon.left, layout.icon.top, layout.iconHandle, layout.icon.right - layout.icon.left,
                   layout.icon.bottom - layout.icon.top, 0, nullptr, DI_NORMAL);
        textLeft = layout.icon.right + 3;
    }
    auto isEmpty = [](const RECT& b) { return b.right <= b.left || b.bottom <= b.top; };
    if (!isEmpty(layout.close)) {
        CloseBox(dc, layout.close, layout.pressed == HTCLOSE);
        textRight = layout.close.left - 2;
    }
    if (!isEmpty(layout.maximize)) {
        SizeBox(dc, layout.maximize, layout.zoomed ? Glyph::Restore : Glyph::Maximize,
                layout.pressed == HTMAXBUTTON, layout.maximizeEnabled);
        textRight = layout.maximize.left - 2;
    }
    if (!isEmpty(layout.minimize)) {
        SizeBox(dc, layout.minimize, Glyph::Minimize, layout.pressed == HTMINBUTTON, layout.minimizeEnabled);
        textRight = layout.minimize.left - 2;
    }
    CaptionTextIn(dc, hwnd, RECT{textLeft, bar.top, textRight, bar.bottom}, active);

    r.top += caption + menuBar;
    if (staticEdge) Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    if (clientEdge) {
        Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        Edge(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
}

} // namespace platform::gdi
