// The non-client area that the window manager reserves but does not draw: the borders of
// child windows (and of top-level windows whose frame no display driver decorates) and the
// scroll bars of windows with WS_HSCROLL / WS_VSCROLL; and presses on those bars.
#include "platform/controls/scroll_bar_non_client.h"

#include "platform/controls/menu_bar.h"
#include "platform/controls/scroll_bar_internal.h"

namespace platform::controls {

namespace {

struct FrameLayers {
    int outer = 0;      // WS_THICKFRAME 4, WS_DLGFRAME / WS_EX_DLGMODALFRAME 3, WS_BORDER 1
    int staticEdge = 0; // WS_EX_STATICEDGE 1
    int clientEdge = 0; // WS_EX_CLIENTEDGE 2
    int total() const { return outer + staticEdge + clientEdge; }
};

FrameLayers LayersOf(DWORD style, DWORD exStyle) {
    FrameLayers f;
    if (style & WS_THICKFRAME)
        f.outer = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        f.outer = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        f.outer = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_STATICEDGE) f.staticEdge = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) f.clientEdge = GetSystemMetrics(SM_CXEDGE);
    return f;
}

// `menuBar`: the height of a menu bar between the outer frame and the edges.
void PaintFrame(HDC dc, RECT r, DWORD style, const FrameLayers& f, int menuBar) {
    if (f.outer > 0) {
        if ((style & WS_THICKFRAME) || f.outer > 1) {
            FillRect(dc, &r, SysBrush(COLOR_BTNFACE));
            RECT inner = r;
            DrawRaisedEdge(dc, inner, false);
        } else {
            FrameRect(dc, &r, SysBrush(COLOR_WINDOWFRAME));
        }
        InflateBy(r, -f.outer, -f.outer);
    }
    r.top += menuBar;
    if (f.staticEdge > 0) {
        Draw3dRect(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        InflateBy(r, -1, -1);
    }
    if (f.clientEdge > 0) DrawSunkenEdge(dc, r);
}

} // namespace

void PaintNonClient(HWND hwnd, HDC dc) {
    if (!dc || !IsWindow(hwnd)) return;
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    RECT window;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &window) || !ClientToScreen(hwnd, &origin)) return;
    const FrameLayers layers = LayersOf(style, exStyle);
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    if (layers.total() > 0 && !captioned) {
        // Paint only a frame the window manager really reserved: a display driver that
        // decorates top-level windows itself leaves no room for it.
        int left = origin.x - window.left;
        if ((style & WS_VSCROLL) && (exStyle & WS_EX_LEFTSCROLLBAR)) left -= GetSystemMetrics(SM_CXVSCROLL);
        const int top = origin.y - window.top;
        const int menuBar = MenuBarHeight(hwnd);
        if (left == layers.total() && top == layers.total() + menuBar)
            PaintFrame(dc, RECT{0, 0, window.right - window.left, window.bottom - window.top}, style, layers,
                       menuBar);
    }
    if (style & (WS_HSCROLL | WS_VSCROLL)) PaintWindowBars(hwnd, dc, SB_BOTH, BarPart::None);
}

bool NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    int bar;
    if (hit == HTVSCROLL)
        bar = SB_VERT;
    else if (hit == HTHSCROLL)
        bar = SB_HORZ;
    else
        return false;
    if (!WindowBarEnabled(hwnd, bar)) return false;
    TrackBar(BarTarget{hwnd, bar}, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return true;
}

} // namespace platform::controls
