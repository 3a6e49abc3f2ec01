// The progress dialog: the running bar, the stepped bar, the disabled main window, its place.
#include <gtest/gtest.h>

#include "host/project/progress_dialog.h"
#include "host/project/tests/project_fixture.h"
#include "platform/afx/win_app.h"
#include "platform/controls/commctrl_progress.h"

namespace projecttest {
namespace {

// Inherits the fixture's SetUp, so each test starts with a shown 800 by 600 frame and a view, and
// must leave the main window enabled.
class ProgressDialogTest : public ProjectTest {
protected:
    HWND Main() const { return AfxGetMainWnd()->GetSafeHwnd(); }
};

TEST_F(ProgressDialogTest, ARunningBarDisablesTheMainWindowUntilFinished) {
    ProgressDlg progress;
    progress.Start(0);
    ASSERT_TRUE(IsWindow(progress.GetSafeHwnd()));
    ASSERT_NE(progress.Bar(), nullptr);
    // Start(0) gives no range, so the bar carries PBS_MARQUEE and its position stays 0; a range
    // above zero gives a stepped bar without that style.
    EXPECT_NE(GetWindowLongW(progress.Bar(), GWL_STYLE) & PBS_MARQUEE, 0);
    EXPECT_EQ(SendMessageW(progress.Bar(), PBM_GETPOS, 0, 0), 0);
    wchar_t text[64] = {};
    GetWindowTextW(progress.Text(), text, 64);
    EXPECT_STREQ(text, L"正在进行中，请稍侯！");
    EXPECT_FALSE(IsWindowEnabled(Main()));
    progress.Tick(false);
    progress.Finish();
    EXPECT_TRUE(IsWindowEnabled(Main()));
    EXPECT_EQ(progress.GetSafeHwnd(), nullptr);
}

TEST_F(ProgressDialogTest, NTicksOfARangeOfNFillTheBar) {
    ProgressDlg progress;
    progress.Start(4);
    EXPECT_EQ(GetWindowLongW(progress.Bar(), GWL_STYLE) & PBS_MARQUEE, 0);
    // With FALSE, PBM_GETRANGE returns the upper limit, here the 4 passed to Start.
    EXPECT_EQ(SendMessageW(progress.Bar(), PBM_GETRANGE, FALSE, 0), 4);
    progress.Tick(false);
    EXPECT_EQ(SendMessageW(progress.Bar(), PBM_GETPOS, 0, 0), 0);
    // Only Tick(true) counts a step: the Tick(false) above left the position at 0, and these four
    // take it from 0 to 4, the end of the range.
    for (int i = 0; i < 4; ++i)
        progress.Tick(true);
    EXPECT_EQ(SendMessageW(progress.Bar(), PBM_GETPOS, 0, 0), 4);
    progress.Finish();
}

TEST_F(ProgressDialogTest, TheDialogIsCentredOnTheView) {
    ProgressDlg progress;
    progress.Start(0);
    RECT own{};
    RECT client{};
    GetWindowRect(progress.GetSafeHwnd(), &own);
    GetClientRect(view_->GetSafeHwnd(), &client);
    // A client rectangle starts at 0,0, so right and bottom are its size: a client 800 wide and a
    // dialog 300 wide give x = (800 - 300) / 2 = 250. ClientToScreen must follow, because
    // GetWindowRect reports screen coordinates.
    POINT corner{(client.right - (own.right - own.left)) / 2, (client.bottom - (own.bottom - own.top)) / 2};
    ClientToScreen(view_->GetSafeHwnd(), &corner);
    EXPECT_EQ(own.left, corner.x);
    EXPECT_EQ(own.top, corner.y);
    progress.Finish();
}

TEST_F(ProgressDialogTest, PumpingHandsPostedMessagesToTheirWindowsAndKeepsAQuit) {
    // Static because a lambda turned into a window procedure cannot capture; set back to 0 below
    // so that a repeated run counts afresh.
    static int seen = 0;
    seen = 0;
    WNDCLASSW type{};
    type.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER + 7)
            ++seen;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    type.lpszClassName = L"ProgressPumpProbe";
    RegisterClassW(&type);
    HWND probe =
        CreateWindowExW(0, L"ProgressPumpProbe", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(probe, nullptr);
    PostMessageW(probe, WM_USER + 7, 0, 0);
    // The quit is posted behind the probe's message. PumpMessages must deliver that message and
    // still leave WM_QUIT, with its code 3, for the peek below to find.
    PostQuitMessage(3);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(seen, 1);
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
    DestroyWindow(probe);
}

TEST_F(ProgressDialogTest, AnOpenShowsTheDialogAndGivesTheMainWindowBack) {
    Create(L"进度");
    // Create leaves the project open, and the leading ampersand reopens it without the question
    // about saving.
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(L"进度"))).c_str()));
    EXPECT_TRUE(IsWindowEnabled(Main()));
}

} // namespace
} // namespace projecttest
