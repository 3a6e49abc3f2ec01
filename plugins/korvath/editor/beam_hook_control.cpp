/*
 * Draws a drop-down list of hook shapes and reports where the user released the mouse. HookPicture
 * supplies each row's strokes in 96-dpi pixels, and PaintOn scales them to the screen. Painting
 * also stores the resolution in PixelsPerInch, which CodeAt and OnMouseMove use to turn mouse
 * positions into rows. Moving the mouse changes HoveredRow and repaints the two rows concerned;
 * releasing the left button stores the point and closes the list.
 */
#include "plugins/korvath/editor/beam_hook_control.h"

#include <cmath>

#include "plugins/korvath/editor/hook_dropdown_metrics.h"
#include "platform/gdiplus/gdiplus.h"

namespace korvath {

namespace {

using Points = std::vector<std::pair<double, double>>;

const Points kStraight = {{10, 12.5}, {60, 12.5}};

} // namespace

// Strokes are relative to the row's top left corner, and a trailing true marks a thick one. A row
// without a picture gives an empty list, so nothing is drawn for it.
std::vector<HookStroke> HookPicture(int row) {
    switch (row) {
    case 0: return {{kStraight}};
    case 1: return {{{{10, 6}, {60, 6}, {60, 19}}}};
    case 2: return {{{{10, 6}, {40, 6}, {60, 19}}}};
    case 3: return {{{{10, 6}, {40, 6}, {50, 19}, {60, 19}}}};
    case 4: return {{{{10, 6}, {60, 6}, {60, 19}, {50, 19}}}};
    case 5: return {{{{10, 6}, {50, 6}, {50, 19}, {60, 19}}}};
    case 6: return {{{{10, 6}, {60, 6}, {60, 19}, {50, 19}, {50, 12}}}};
    case 7: return {{{{10, 6}, {60, 6}, {60, 19}, {50, 19}, {50, 12}, {40, 12}}}};
    case 8: return {{{{10, 6}, {60, 6}, {60, 19}, {50, 19}, {40, 12}, {30, 12}}}};
    case 9: return {{{{10, 19}, {60, 19}, {60, 14}, {50, 9}}}};
    case 10: return {{kStraight}, {{{35, 12.5}, {60, 12.5}}, true}};
    case 11: return {{kStraight}, {{{35, 19}, {60, 6}}}, {{{35, 12.5}, {60, 12.5}}, true}};
    case 12: return {{kStraight}, {{{60, 19}, {60, 6}}}, {{{55, 19}, {55, 6}}}, {{{50, 19}, {50, 6}}}};
    case 13: return {{kStraight}, {{{55, 19}, {60, 6}}}, {{{50, 19}, {55, 6}}}, {{{45, 19}, {50, 6}}}};
    case 14: return {{kStraight}, {{{60, 21}, {60, 4}}}, {{{57, 17}, {57, 8}}, true}};
    default: return {};
    }
}

LRESULT BeamHookControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Reports the background as erased, since PaintOn fills the whole surface itself; erasing
    // first would flicker.
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(Hwnd(), &ps);
        if (dc != nullptr) Paint(dc);
        EndPaint(Hwnd(), &ps);
    }
    return DropDownHolder::WndProc(message, wParam, lParam);
}

// Gives the row under a point, or -1 outside. Both borders count, and the lower row number wins a
// shared one: with rows 25 high, y = 25 is row 0.
int BeamHookControl::CodeAt(int x, int y) const {
    const HookDropDownMetrics m = HookDropDownMetricsFor(PixelsPerInch);
    if (x < 0 || x > m.pictureWidth) return -1;
    for (int i = 0; i <= 15; ++i)
        if (i * m.rowHeight <= y && y <= i * m.rowHeight + m.rowHeight) return i;
    return -1;
}

void BeamHookControl::OnMouseUp(int button, int x, int y) {
    DropDownHolder::OnMouseUp(button, x, y);
    if (button != 1 || Hwnd() == nullptr) return; // 1: the left button
    // Stored before closing. The row is not checked here, so a release outside the rows closes the
    // list as well.
    ReleasePoint = POINT{x, y};
    CloseWithResult(1);
}

void BeamHookControl::OnMouseMove(int, int x, int y) {
    const int row = CodeAt(x, y);
    if (row == HoveredRow) return;
    const HookDropDownMetrics m = HookDropDownMetricsFor(PixelsPerInch);
    if (Hwnd() != nullptr) {
        // For row -1 the rectangle lies just above the window, so invalidating it repaints
        // nothing.
        const RECT before{0, HoveredRow * m.rowHeight, m.pictureWidth, HoveredRow * m.rowHeight + m.rowHeight};
        const RECT after{0, row * m.rowHeight, m.pictureWidth, row * m.rowHeight + m.rowHeight};
        InvalidateRect(Hwnd(), &before, FALSE);
        InvalidateRect(Hwnd(), &after, FALSE);
    }
    HoveredRow = row;
}

void BeamHookControl::PaintOn(Gdiplus::Graphics& graphics) {
    PixelsPerInch = static_cast<int>(std::lround(graphics.GetDpiY()));
    if (PixelsPerInch <= 0) PixelsPerInch = 96;
    const HookDropDownMetrics m = HookDropDownMetricsFor(PixelsPerInch);
    graphics.SetSmoothingMode(static_cast<Gdiplus::SmoothingMode>(1));
    graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
    // The translucent highlight goes on before the strokes, which stay at full strength above it.
    if (HoveredRow != -1) {
        Gdiplus::SolidBrush fill(Gdiplus::Color(0x32, 0x08, 0xA3, 0xEE));
        graphics.FillRectangle(&fill, 0, HoveredRow * m.rowHeight, m.pictureWidth, m.rowHeight);
    }
    // At 144 dpi the scale is 1.5, so the point (60, 19) lands at (90, 28.5) below the row's top.
    const double scale = PixelsPerInch / 96.0;
    Gdiplus::Pen thin(Gdiplus::Color(255, 255, 0, 0), static_cast<Gdiplus::REAL>(m.thinPen));
    Gdiplus::Pen thick(Gdiplus::Color(255, 255, 0, 0), static_cast<Gdiplus::REAL>(m.thickPen));
    for (int row = 0; row < kHookRows; ++row) {
        const double top = row * m.rowHeight;
        for (const HookStroke& stroke : HookPicture(row)) {
            std::vector<Gdiplus::PointF> points;
            for (const auto& [x, y] : stroke.points)
                points.emplace_back(static_cast<Gdiplus::REAL>(x * scale), static_cast<Gdiplus::REAL>(top + y * scale));
            graphics.DrawLines(stroke.thick ? &thick : &thin, points.data(), static_cast<INT>(points.size()));
        }
    }
}

void BeamHookControl::Paint(HDC dc) {
    if (dc == nullptr || Hwnd() == nullptr) return;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;
    // Made from the window's DC, because a new memory DC starts with a monochrome bitmap and would
    // lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HDC memory = CreateCompatibleDC(dc);
    if (bitmap != nullptr && memory != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        {
            // The inner scope ends the GDI+ object before BitBlt, so its drawing has reached the
            // bitmap by then.
            Gdiplus::Graphics graphics(memory);
            PaintOn(graphics);
        }
        BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
        SelectObject(memory, old);
    }
    if (memory != nullptr) DeleteDC(memory);
    if (bitmap != nullptr) DeleteObject(bitmap);
}

} // namespace korvath
