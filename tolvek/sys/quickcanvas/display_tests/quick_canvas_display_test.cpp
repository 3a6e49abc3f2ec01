// The canvas on a real display with the host's OpenGL window renderer: a form shows the
// canvas, a command asks for two clicked points and draws a dimension between them, and undo
// takes it off the screen again. The clicks go through the display server to whatever window
// lies under the pointer, so the test runs as a child on an X server of its own, where no
// window of another test can take them.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace {

using sys::Point2d;
using sys::QuickDraw;

constexpr UINT kRunHere = WM_APP + 1;
constexpr int kWidth = 400;
constexpr int kHeight = 300;

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

class DimensionItem final : public QuickDraw::IShape {
public:
    DimensionItem(Point2d a, Point2d b, Point2d at) : p1(a), p2(b), through(at) {}
    void Draw(QuickDraw::IRender* r, bool) override {
        style.textHeight = 12;
        style.pointGap = style.overshoot = style.tickSize = 5;
        style.DrawAligned(r, p1, p2, through);
    }
    Point2d p1, p2, through;
    sys::QuickDimension style;
};

std::atomic<int> g_stage{0};

void DimensionCommand(QuickDraw* canvas) {
    Point2d p1, p2;
    if (canvas->GetPoint(L"第一点", &p1, nullptr) != 1) return;
    if (canvas->GetPointWithBase(L"第二点", p1, &p2, nullptr) != 1) return;
    std::function<void()> add = [canvas, p1, p2] {
        // The dimension line runs 40 pixels from the measured points.
        const Point2d through = p2 + Point2d(0, 40 * canvas->PixelSize());
        canvas->BeginRecord();
        canvas->AddShape(new DimensionItem(p1, p2, through));
        canvas->EndRecord();
        canvas->Redraw();
    };
    SendMessageW(canvas->Window(), kRunHere, 0, reinterpret_cast<LPARAM>(&add));
    g_stage = 1;
}

class HostApplication final : public test::FakeApplication {
public:
    HWND GetMainWindow() override { return main; }
    HWND main = nullptr;
};

LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunHere) {
        (*reinterpret_cast<std::function<void()>*>(lParam))();
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Click(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

// Pixels of the row that are lit (the canvas's background is black).
int LitPixelsInRow(const std::vector<std::uint32_t>& image, int y, int from, int to) {
    int lit = 0;
    for (int x = from; x <= to; ++x)
        if ((image[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFF) > 0x404040) ++lit;
    return lit;
}

constexpr int kChildSeconds = 120;

TEST(QuickCanvasOnScreen, RunsOnAnXServerOfItsOwn) {
    if (std::getenv("QUICKCANVAS_X11_CHILD") != nullptr) GTEST_SKIP() << "the child draws";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "800x600x24", "-dpi", "96"}, "QUICKCANVAS_X11_CHILD",
                              "DISABLED_QuickCanvasOnScreenChild.*", kChildSeconds);
}

// Disabled in ordinary runs: only the parent starts it, on its own screen.
TEST(DISABLED_QuickCanvasOnScreenChild, CommandDrawsADimensionFromTwoClickedPointsAndUndoTakesItAway) {
    REQUIRE_GLX();
    WNDCLASSW wc{};
    wc.lpfnWndProc = &sys::RendererAnsweringProc;  // the host's main window, for the canvas
    wc.lpszClassName = L"QuickScreenMain";
    RegisterClassW(&wc);
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = L"QuickScreenForm";
    RegisterClassW(&wc);
    wc.lpfnWndProc = &CanvasProc;
    wc.lpszClassName = L"QuickScreenCanvas";
    RegisterClassW(&wc);

    HostApplication app;
    app.main = CreateWindowExW(0, L"QuickScreenMain", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
    sys::SetAppInstance(&app);
    HWND form = CreateWindowExW(0, L"QuickScreenForm", L"草图", WS_POPUP | WS_VISIBLE, 50, 50, kWidth + 20,
                                kHeight + 20, nullptr, nullptr, nullptr, nullptr);
    HWND window = CreateWindowExW(0, L"QuickScreenCanvas", L"", WS_CHILD | WS_VISIBLE, 10, 10, kWidth, kHeight,
                                  form, nullptr, nullptr, nullptr);
    SetForegroundWindow(form);
    Pump();
    {
        QuickDraw canvas;
        canvas.Attach(window, 0);
        canvas.snapEnabled = false;
        canvas.Redraw();
        ASSERT_NE(canvas.renderer, nullptr);
        canvas.RunCommand(&DimensionCommand, false);
        ASSERT_TRUE(PumpUntil([&] { return canvas.action != nullptr; }));
        Click(window, 100, 150);
        ASSERT_TRUE(PumpUntil([&] { return canvas.action != nullptr && canvas.jig != nullptr; }));
        Click(window, 300, 150);
        ASSERT_TRUE(PumpUntil([&] { return g_stage == 1 && !canvas.CommandRunning(); }));
        ASSERT_EQ(canvas.shapes.size(), 1u);

        const POINT line = canvas.WorldToScreen(static_cast<DimensionItem*>(canvas.shapes[0]->shape)->through);
        ASSERT_GT(line.y, 5);
        ASSERT_LT(line.y, kHeight - 5);
        canvas.Redraw();
        Pump();
        const auto drawn = goldentest::ReadWindowPixels(window, kWidth, kHeight);
        EXPECT_GT(LitPixelsInRow(drawn, line.y, 110, 290), 150) << "the dimension line at y " << line.y;

        ASSERT_TRUE(canvas.Undo());
        Pump();
        const auto undone = goldentest::ReadWindowPixels(window, kWidth, kHeight);
        EXPECT_EQ(LitPixelsInRow(undone, line.y, 110, 290), 0);
        DestroyWindow(form);
        Pump();
    }
    DestroyWindow(app.main);
    sys::SetAppInstance(nullptr);
}

} // namespace
