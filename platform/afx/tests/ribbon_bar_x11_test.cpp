// The ribbon on the X11 driver: the frame with its ribbon shown on a real display, its
// pixels read back from the server, and (with QUARNEL_RIBBON_SHOT=<file.png>) the screen
// saved for a person to look at. Skipped without a display or when another driver runs.
#include <sys/wait.h>

#include <spawn.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/afx/tests/afx_fixture.h"

extern char** environ;

using namespace afxtest;

namespace {

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Pump();
        Sleep(10);
    }
}

// ImageMagick's import saves the screen; at most 20 seconds.
void SaveScreen(const char* path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string file = path;
    char* argv[] = {importName, windowFlag, rootName, file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return;
    int status = 0;
    const ULONGLONG end = GetTickCount64() + 20000;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (GetTickCount64() >= end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        Sleep(20);
    }
}

TEST(RibbonBarOnX11, TheRibbonIsDrawnOnTheDisplay) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ScopedProfile profile;
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    if (std::string(PlatformDriverName()) != "x11") {
        app.CloseMainWindow();
        GTEST_SKIP() << "another driver runs";
    }
    CFrameWnd* frame = app.Frame();
    ::MoveWindow(frame->GetSafeHwnd(), 20, 20, 1000, 400, TRUE);
    ::ShowWindow(frame->GetSafeHwnd(), SW_SHOW);
    auto bar = std::make_unique<CMFCRibbonBar>();
    ASSERT_TRUE(bar->Create(frame));
    ASSERT_TRUE(bar->LoadFromResource(307));
    frame->RecalcLayout();
    frame->OnUpdateCmdUI();
    PumpFor(300);
    ::RedrawWindow(bar->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(200);

    CMFCRibbonBaseElement* run = bar->FindByID(kFrameApp);
    ASSERT_NE(run, nullptr);
    const RECT r = run->GetRect();
    HDC hdc = ::GetDC(bar->GetSafeHwnd());
    const COLORREF image = ::GetPixel(hdc, (r.left + r.right) / 2, r.top + 3 + 16);
    const COLORREF border = ::GetPixel(hdc, (r.left + r.right) / 2, r.top + 3);
    ::ReleaseDC(bar->GetSafeHwnd(), hdc);
    EXPECT_EQ(image, RGB(200, 30, 30));
    EXPECT_EQ(border, RibbonFlatLook::kCategoryFace);

    // The application menu takes the mouse on the display too: a click on its bottom button
    // closes it and sends the button's command to the frame.
    bar->ShowMainPanel();
    PumpFor(200);
    ASSERT_TRUE(bar->IsMainPanelShown());
    CMFCRibbonBaseElement* settings = bar->GetMainPanel()->GetBottomElement(0);
    POINT p{(settings->GetRect().left + settings->GetRect().right) / 2,
            (settings->GetRect().top + settings->GetRect().bottom) / 2};
    ::ClientToScreen(bar->GetActivePopup()->GetSafeHwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PumpFor(100);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PumpFor(100);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    MSG msg{};
    bool posted = false;
    const ULONGLONG end = GetTickCount64() + 3000;
    while (!posted && GetTickCount64() < end) {
        if (PeekMessageW(&msg, frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
            posted = LOWORD(msg.wParam) == 32882;
            continue;
        }
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            Sleep(10);
        }
    }
    EXPECT_TRUE(posted);
    EXPECT_FALSE(bar->IsMainPanelShown());

    if (const char* shot = std::getenv("QUARNEL_RIBBON_SHOT")) {
        // The application menu open over the frame, with the key tips of the top row.
        ::SetFocus(frame->GetActiveView()->GetSafeHwnd());
        bar->ShowMainPanel();
        bar->ShowKeyTips(CMFCRibbonBar::KeyTipsPopup);
        PumpFor(300);
        SaveScreen(shot);
        bar->ClosePopup();
        bar->ShowKeyTips(CMFCRibbonBar::KeyTipsTop);
        PumpFor(300);
        SaveScreen((std::string(shot) + ".keytips.png").c_str());
        bar->HideKeyTips();
        ::MoveWindow(frame->GetSafeHwnd(), 20, 20, 520, 400, TRUE);
        PumpFor(300);
        SaveScreen((std::string(shot) + ".narrow.png").c_str());
    }
    bar.reset();
    app.CloseMainWindow();
}

} // namespace
