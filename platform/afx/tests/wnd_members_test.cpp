// Small members of a framework window over the layer: the font a control was given, a redraw
// with the layer's flags, moving without activation, coordinates between screen and client,
// a background-erase handler, and the wait cursor for the length of a scope.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// A window that paints its own background: erasing is answered as done and draws nothing.
class NoEraseWnd : public CWnd {
public:
    int erases = 0;
    BOOL OnEraseBkgnd(CDC* pDC) {
        ++erases;
        return pDC && pDC->GetSafeHdc() ? TRUE : FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NoEraseWnd, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class WndMembers : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_NE(app_.StartNew(), nullptr);
        ::MoveWindow(app_.m_pMainWnd->GetSafeHwnd(), 0, 0, 400, 300, TRUE);
        Pump();
    }
    void TearDown() override { app_.CloseMainWindow(); }
    TestApp app_;
};

// A control wrapped by a CWnd answers whatever font WM_SETFONT gave it, and the system
// font (null) before that.
TEST_F(WndMembers, GetFontAnswersTheFontSetByWmSetFont) {
    HWND h = ::CreateWindowExW(0, L"Static", L"文字", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                               app_.m_pMainWnd->GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    CWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(h));
    EXPECT_EQ(wnd.GetFont(), nullptr);

    HFONT made = ::CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    ASSERT_NE(made, nullptr);
    const HFONT fonts[] = {static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), made, nullptr};
    for (HFONT font : fonts) {
        wnd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        EXPECT_EQ(wnd.GetFont(), font);
    }
    wnd.DestroyWindow();
    ::DeleteObject(made);
}

// RedrawWindow with RDW_UPDATENOW paints at once; RDW_ALLCHILDREN reaches the view too.
TEST_F(WndMembers, RedrawWindowPaintsTheFrameAndItsChildrenNow) {
    TestView* view = app_.View();
    ASSERT_NE(view, nullptr);
    const int before = view->draws;
    app_.m_pMainWnd->RedrawWindow(nullptr, nullptr,
                                  RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(view->draws, before + 1) << "painted within the call, before any message loop";
    app_.m_pMainWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_EQ(view->draws, before + 1) << "RDW_NOCHILDREN leaves the view alone";
}

TEST_F(WndMembers, EraseHandlerAnswersForTheBackgroundAndPlainWindowsErase) {
    const RECT r{0, 0, 60, 40};
    LPCWSTR whiteClass = AfxRegisterWndClass(0, nullptr, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    NoEraseWnd own;
    ASSERT_TRUE(own.Create(whiteClass, L"", WS_CHILD | WS_VISIBLE, r, app_.m_pMainWnd, 1));
    CWnd plain;
    ASSERT_TRUE(plain.Create(whiteClass, L"", WS_CHILD | WS_VISIBLE, r, app_.m_pMainWnd, 2));

    const struct {
        CWnd* wnd;
        LRESULT answer;
        COLORREF left; // what the DC shows afterwards where it was black
    } cases[] = {{&own, 1, RGB(0, 0, 0)}, {&plain, 1, RGB(255, 255, 255)}};
    for (const auto& c : cases) {
        HDC dc = ::GetDC(c.wnd->GetSafeHwnd());
        ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(c.wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), c.answer);
        EXPECT_EQ(::GetPixel(dc, 30, 20), c.left);
        ::ReleaseDC(c.wnd->GetSafeHwnd(), dc);
    }
    EXPECT_EQ(own.erases, 1);
    own.DestroyWindow();
    plain.DestroyWindow();
}

// Moving a child without activating it or changing its place among its siblings, and its
// points between screen and client coordinates.
TEST_F(WndMembers, SetWindowPosAndCoordinateConversion) {
    TestView* view = app_.View();
    ASSERT_NE(view, nullptr);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, view, 7));
    CWnd sibling;
    ASSERT_TRUE(sibling.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, view, 8));
    // The one below the other moves; with SWP_NOZORDER it stays below.
    const HWND top = ::GetWindow(view->GetSafeHwnd(), GW_CHILD);
    ASSERT_TRUE(top == child.GetSafeHwnd() || top == sibling.GetSafeHwnd());
    CWnd& moved = top == child.GetSafeHwnd() ? sibling : child;
    ASSERT_TRUE(moved.SetWindowPos(nullptr, 30, 20, 100, 50, SWP_NOACTIVATE | SWP_NOZORDER));
    EXPECT_EQ(::GetWindow(view->GetSafeHwnd(), GW_CHILD), top) << "the stacking order is kept";
    RECT r{};
    moved.GetWindowRect(&r);
    POINT corner{r.left, r.top};
    view->ScreenToClient(&corner);
    EXPECT_EQ(corner.x, 30);
    EXPECT_EQ(corner.y, 20);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 50);
    POINT back = corner;
    view->ClientToScreen(&back);
    EXPECT_EQ(back.x, r.left);
    EXPECT_EQ(back.y, r.top);
    child.DestroyWindow();
    sibling.DestroyWindow();
}

// The wait cursor shows while the object lives, also when nested, and the cursor before it
// comes back.
TEST_F(WndMembers, WaitCursorShowsForItsScopeAndGivesTheOldCursorBack) {
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
    ASSERT_NE(arrow, wait);
    ::SetCursor(arrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(::GetCursor(), wait);
        {
            CWaitCursor inner;
            EXPECT_EQ(::GetCursor(), wait);
        }
        EXPECT_EQ(::GetCursor(), wait) << "the inner one gave back the wait cursor it found";
        ::SetCursor(arrow); // a message box changed it meanwhile
        outer.Restore();
        EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

} // namespace
