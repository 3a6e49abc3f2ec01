// Helpers of the ribbon element tests: a test frame with a ribbon status bar, clicks
// injected at points of a window, and the pixels a window shows.
#pragma once

#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/tests/afx_fixture.h"

namespace afxtest {

inline RECT ChildRectIn(HWND parent, HWND child) {
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline POINT ScreenPoint(HWND hwnd, POINT client) {
    ::ClientToScreen(hwnd, &client);
    return client;
}

// A press and release of the left button at a point of the window's client area.
inline void ClickAt(HWND hwnd, POINT client) {
    const POINT p = ScreenPoint(hwnd, client);
    PlatformInjectMouseMove(p.x, p.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

inline POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// How many pixels of the rectangle (client coordinates) differ from the colour.
inline int PixelsOtherThan(HWND hwnd, const RECT& r, COLORREF colour) {
    HDC dc = ::GetDC(hwnd);
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (::GetPixel(dc, x, y) != colour) ++count;
    ::ReleaseDC(hwnd, dc);
    return count;
}

inline COLORREF PixelAt(HWND hwnd, int x, int y) {
    HDC dc = ::GetDC(hwnd);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(hwnd, dc);
    return c;
}

// The test program's frame, 800 × 600, with a ribbon status bar.
class RibbonStatusTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_NE(app_.StartNew(), nullptr);
        frame_ = app_.m_pMainWnd->GetSafeHwnd();
        ::MoveWindow(frame_, 20, 20, 800, 600, TRUE);
        ::ShowWindow(frame_, SW_SHOW);
        ASSERT_TRUE(bar_.Create(app_.m_pMainWnd));
        app_.Frame()->RecalcLayout();
        Pump();
    }
    void TearDown() override {
        if (bar_.GetSafeHwnd()) bar_.DestroyWindow();
        app_.CloseMainWindow();
    }
    // Lays the bar out and paints it now.
    void Repaint() {
        bar_.RecalcLayout();
        bar_.RedrawWindow();
        Pump();
    }
    HWND Bar() const { return bar_.GetSafeHwnd(); }

    TestApp app_;
    HWND frame_ = nullptr;
    CMFCRibbonStatusBar bar_;
};

} // namespace afxtest
