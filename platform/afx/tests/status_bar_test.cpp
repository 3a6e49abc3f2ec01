// The status bar: its panes and their texts, their widths in the bar, and its place along
// the bottom of a frame, which follows the frame's size.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Exercises CStatusBar inside a real frame started through TestApp, with ChildRect giving window
// places in the frame's client coordinates. A test keeps its bar as a local object, so the bar is
// gone before TearDown closes the frame that holds it. The bar joins a frame that already exists,
// hence the explicit RecalcLayout before places and widths are measured.
RECT ChildRect(HWND parent, HWND child) {
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class StatusBarTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_NE(app_.StartNew(), nullptr);
        frame_ = app_.m_pMainWnd->GetSafeHwnd();
        ::MoveWindow(frame_, 0, 0, 800, 600, TRUE);
    }
    void TearDown() override { app_.CloseMainWindow(); }

    TestApp app_;
    HWND frame_ = nullptr;
};

TEST_F(StatusBarTest, PanesKeepTheirIdsAndTexts) {
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(app_.m_pMainWnd));
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    const UINT ids[] = {0, 59137, 59138};
    ASSERT_TRUE(bar.SetIndicators(ids, 3));
    EXPECT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.CommandToIndex(59138), 2);
    EXPECT_EQ(bar.CommandToIndex(12345), -1);
    EXPECT_EQ(bar.GetItemID(1), 59137u);
    // An index past the last pane gives 0, which is also the id of pane 0, so a result of 0 does
    // not tell the two apart.
    EXPECT_EQ(bar.GetItemID(3), 0u);

    struct Case {
        int index;
        const wchar_t* text;
        BOOL accepted;
    };
    // Pane 0 is filled and later emptied, so clearing is tried on a pane that held text; with
    // three panes, 3 is the first index past the end.
    const Case cases[] = {
        {0, L"D:\\工程\\图纸\\一层.dwg", TRUE}, {2, L"CAP", TRUE}, {0, L"", TRUE}, {3, L"none", FALSE}, {-1, L"x", FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bar.SetPaneText(c.index, c.text), c.accepted) << c.index;
        if (!c.accepted) continue;
        EXPECT_EQ(bar.GetPaneText(c.index), c.text);
        // The control shows what the pane holds.
        wchar_t shown[256] = L"";
        // SB_GETTEXTW takes no buffer size, so the buffer has to be larger than the longest text
        // in the table.
        bar.SendMessage(SB_GETTEXTW, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(shown));
        EXPECT_STREQ(shown, c.text);
    }
    // A null array is refused, yet the panes set earlier are dropped as well.
    EXPECT_FALSE(bar.SetIndicators(nullptr, 2));
    EXPECT_EQ(bar.GetCount(), 0);
}

TEST_F(StatusBarTest, TheBarLiesAlongTheFrameBottomAndFollowsItsSize) {
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(app_.m_pMainWnd));
    const UINT ids[] = {0, 0};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    bar.SetPaneInfo(1, 0, SBPS_NORMAL, 100);
    app_.Frame()->RecalcLayout();

    // The first size equals the one from SetUp, so that pass rests on the RecalcLayout above; the
    // later ones need the frame to lay itself out when its size changes.
    for (const SIZE size : {SIZE{800, 600}, SIZE{500, 400}, SIZE{1000, 300}}) {
        ::MoveWindow(frame_, 0, 0, size.cx, size.cy, TRUE);
        RECT client{};
        ::GetClientRect(frame_, &client);
        const RECT barRect = ChildRect(frame_, bar.GetSafeHwnd());
        EXPECT_EQ(barRect.bottom, client.bottom) << size.cx;
        EXPECT_EQ(barRect.left, 0);
        EXPECT_EQ(barRect.right, client.right);
        EXPECT_EQ(barRect.bottom - barRect.top, bar.CalcHeight());
        EXPECT_GT(bar.CalcHeight(), 8);
        // The view takes the rest, right down to the bar.
        const RECT viewRect = ChildRect(frame_, app_.View()->GetSafeHwnd());
        EXPECT_EQ(viewRect.top, client.top);
        EXPECT_EQ(viewRect.bottom, barRect.top) << size.cx;
        EXPECT_EQ(viewRect.right, client.right);

        // The fixed pane keeps its width at the right; the stretching one takes the rest.
        RECT first{}, second{};
        bar.GetItemRect(0, &first);
        bar.GetItemRect(1, &second);
        EXPECT_EQ(first.left, 0);
        EXPECT_GE(second.left, first.right);
        EXPECT_EQ(second.right, client.right) << size.cx;
        EXPECT_GE(second.right - second.left, 100);
        // The pane may come out somewhat wider than the 100 asked for, so up to 120 passes.
        EXPECT_LE(second.right - second.left, 120);
    }

    // A hidden bar leaves the whole client area to the view.
    bar.ShowWindow(SW_HIDE);
    app_.Frame()->RecalcLayout();
    RECT client{};
    ::GetClientRect(frame_, &client);
    EXPECT_EQ(ChildRect(frame_, app_.View()->GetSafeHwnd()).bottom, client.bottom);
}

TEST_F(StatusBarTest, StretchingPanesShareTheRoomLeft) {
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(app_.m_pMainWnd));
    const UINT ids[] = {0, 0, 0};
    ASSERT_TRUE(bar.SetIndicators(ids, 3));
    app_.Frame()->RecalcLayout();
    RECT client{};
    bar.GetClientRect(&client);
    int widths[3]{};
    for (int i = 0; i < 3; ++i) {
        RECT r{};
        bar.GetItemRect(i, &r);
        widths[i] = r.right - r.left;
    }
    // The limits are loose to allow for borders and rounding: 20 over the whole bar, 8 between the
    // first and last pane.
    EXPECT_GT(widths[0] + widths[1] + widths[2], client.right - 20);
    EXPECT_LE(std::abs(widths[0] - widths[2]), 8);
    // Far more fixed room than the bar has: nothing is negative.
    bar.SetPaneInfo(1, 0, SBPS_NORMAL, 5000);
    RECT r{};
    bar.GetItemRect(0, &r);
    // Pane 0 may shrink to no width at all, but its edges must not cross.
    EXPECT_GE(r.right, r.left);
}

TEST_F(StatusBarTest, CommandsOfTheBarsChildrenReachItsMap) {
    struct Bar : CStatusBar {
        int clicks = 0;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            // BN_CLICKED is 0, the same high word that a menu command carries; a non-null lParam,
            // the control's handle, tells a button's click from that.
            if (HIWORD(wParam) == BN_CLICKED && lParam) ++clicks;
            return CStatusBar::OnCommand(wParam, lParam);
        }
    } bar;
    ASSERT_TRUE(bar.Create(app_.m_pMainWnd));
    // As a child of the bar, the button sends its WM_COMMAND there and not to the frame, and it is
    // destroyed with the bar's window.
    HWND box = ::CreateWindowExW(0, L"BUTTON", L"加速", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 100, 30,
                                 bar.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    ::SendMessageW(box, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(bar.clicks, 1);
    // BS_AUTOCHECKBOX flips its own mark, so one click leaves it checked without help from the
    // handler.
    EXPECT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

} // namespace
