// Small members of a framework window over the layer: the font a control was given, a redraw
// with the layer's flags, and the wait cursor for the length of a scope.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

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
