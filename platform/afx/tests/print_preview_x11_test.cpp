// The print preview on a real X display: the parent test starts an X server of its own and
// runs the child test of this same program on it (AFX_PREVIEW_X11_CHILD set) with the X11
// driver. The child opens the preview of a three-page view, turns to the second page and
// reads the page's colours back from the server, then closes the preview and finds its view
// shown again. With QUARNEL_PREVIEW_SHOT naming a PNG file, the screen is saved there while
// the second page shows, for a person to look at. Without Xvfb the parent is skipped.
#include <cstdlib>
#include <functional>

#include "platform/afx/tests/print_preview_support.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"

namespace {

using namespace afxtest;
using namespace printpreviewtest;

constexpr int kChildSeconds = 120;

bool IsChild() {
    return std::getenv("AFX_PREVIEW_X11_CHILD") != nullptr;
}

TEST(PrintPreviewOnX11, RunOnAnXServerOfTheirOwn) {
    if (IsChild()) GTEST_SKIP() << "the child shows the preview";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "AFX_PREVIEW_X11_CHILD",
                              "DISABLED_PrintPreviewX11Child.*", kChildSeconds);
}

// Runs the messages until `done` or two seconds ran out.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 2000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The colour the server shows at a client point of the window.
COLORREF Shown(HWND hwnd, POINT p) {
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, p.x, p.y);
    ReleaseDC(hwnd, dc);
    return c;
}

TEST(DISABLED_PrintPreviewX11Child, ThePagesShowOnTheServerAndClosingGivesTheViewBack) {
    if (!IsChild()) GTEST_SKIP() << "runs as the child of PrintPreviewOnX11";
    ScopedProfile profile;
    TestApp app;
    HostFrame* frame = StartPrintProgram(app);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(std::string(PlatformDriverName()), "x11");
    ::MoveWindow(frame->GetSafeHwnd(), 40, 40, 760, 640, TRUE);
    auto* view = static_cast<PrintView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    PumpUntil([] { return false; });

    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    ASSERT_TRUE(frame->IsPrintPreview());
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT, 0);
    auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    const RECT page = preview->GetPageRect();
    const POINT centre{(page.left + page.right) / 2, (page.top + page.bottom) / 2};
    EXPECT_TRUE(PumpUntil([&] { return Near(Shown(preview->GetSafeHwnd(), centre), kPageColours[1]); }))
        << "the second page's colour on the server";
    EXPECT_TRUE(Near(Shown(preview->GetSafeHwnd(), POINT{page.left + 2, page.top + 2}), RGB(255, 255, 255)));
    if (const char* shot = std::getenv("QUARNEL_PREVIEW_SHOT")) {
        EXPECT_TRUE(ownx::SaveScreen(shot));
    }

    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0); // the frame posts the close command
    EXPECT_TRUE(PumpUntil([&] { return !frame->IsPrintPreview(); }));
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(frame->GetActiveView(), view);
    app.CloseMainWindow();
}

} // namespace
