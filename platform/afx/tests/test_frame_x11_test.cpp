// The test frame on a real X display, driven by input that goes through the X server: the
// parent test starts an X server of its own (Xvfb) and runs the child test of this program on
// it with the X11 driver (TEST_FRAME_X11_CHILD set). The child clicks a ribbon button and
// checks its command ran, and narrows the frame until panels collapse. With
// QUARNEL_TEST_FRAME_SHOT naming a PNG file the screen is saved there (and beside it with
// ".redrawn.png", ".menu.png" and ".narrow.png") for a person to look at. Without Xvfb the parent is skipped.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/afx/tests/afx_fixture.h"
#include "platform/afx/tests/test_frame.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"

using namespace testframe;

namespace {

constexpr int kFrameChildSeconds = 300;
constexpr DWORD kWait = 10000; // bounds every wait that is expected to succeed

bool TestFrameX11IsChild() {
    return std::getenv("TEST_FRAME_X11_CHILD") != nullptr;
}

TEST(TestFrameOnX11, RunOnAnXServerOfItsOwn) {
    if (TestFrameX11IsChild()) GTEST_SKIP() << "the child drives the frame";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1280x800x24", "-dpi", "96"}, "TEST_FRAME_X11_CHILD",
                              "DISABLED_TestFrameX11Child.*", kFrameChildSeconds);
}

void Dispatch() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool TestFrameX11PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void TestFrameX11PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Dispatch();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void ClickAt(HWND w, POINT client) {
    POINT p = client;
    ClientToScreen(w, &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Disabled in ordinary runs: only the parent starts it, on its own display.
class DISABLED_TestFrameX11Child : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestFrameX11IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        ASSERT_STREQ(PlatformDriverName(), "x11");
        FrameCalls().clear();
        app_ = std::make_unique<FrameTestApp>();
        ASSERT_TRUE(app_->InitInstance());
        SetForegroundWindow(app_->Frame()->GetSafeHwnd());
        TestFrameX11PumpFor(300);
    }
    void TearDown() override {
        if (app_) app_->Close();
    }
    afxtest::ScopedProfile profile_;
    std::unique_ptr<FrameTestApp> app_;
};

TEST_F(DISABLED_TestFrameX11Child, ClickRunsACommandAndANarrowFrameCollapsesPanels) {
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    const HWND bar = ribbon.GetSafeHwnd();
    app_->AddToRecentFileList(L"/工程/一层.zaz");
    app_->AddToRecentFileList(L"/工程/二层.zaz");
    app_->Frame()->OnUpdateCmdUI();
    ::RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    TestFrameX11PumpFor(300);
    const char* shot = std::getenv("QUARNEL_TEST_FRAME_SHOT");
    if (shot) {
        EXPECT_TRUE(ownx::SaveScreen(shot));
        // The same after the whole frame is drawn again, to tell stale pixels from drawing.
        ::RedrawWindow(app_->Frame()->GetSafeHwnd(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_UPDATENOW);
        TestFrameX11PumpFor(300);
        EXPECT_TRUE(ownx::SaveScreen(std::string(shot) + ".redrawn.png"));
    }

    // The document's measuring command, clicked through the X server.
    CMFCRibbonBaseElement* measure = ribbon.FindByID(kMeasure, TRUE, TRUE);
    ASSERT_NE(measure, nullptr);
    ClickAt(bar, Centre(measure->GetRect()));
    EXPECT_TRUE(TestFrameX11PumpUntil([] { return !FrameCalls().empty(); }));
    EXPECT_EQ(FrameCalls(), std::vector<std::string>{"document"});

    // The application menu with the recent files.
    ClickAt(bar, Centre(ribbon.GetApplicationButton()->GetRect()));
    ASSERT_TRUE(TestFrameX11PumpUntil([&] { return ribbon.IsMainPanelShown() != FALSE; }));
    TestFrameX11PumpFor(300);
    if (shot) {
        EXPECT_TRUE(ownx::SaveScreen(std::string(shot) + ".menu.png"));
    }
    ribbon.ClosePopup();
    TestFrameX11PumpFor(200);

    CMFCRibbonCategory* home = ribbon.GetCategory(1);
    ::MoveWindow(app_->Frame()->GetSafeHwnd(), 20, 20, 420, 600, TRUE);
    EXPECT_TRUE(TestFrameX11PumpUntil([&] { return home->GetPanel(home->GetPanelCount() - 1)->IsCollapsed() != FALSE; }));
    TestFrameX11PumpFor(300);
    if (shot) {
        EXPECT_TRUE(ownx::SaveScreen(std::string(shot) + ".narrow.png"));
    }
}

} // namespace
