// The editor's canvas on a real display with the host's OpenGL renderer, driven by injected
// input: a computed two-span beam laid out with its supports and rows; the top row picked
// (its description in the status bar); its end grip dragged with step 50 (a drag of about 60
// lengthens by 50, of about 90 by 100); Ctrl+Z taking the drag back; 确定保存 writing the rows.
// When QUARNEL_EDITOR_SHOT names a PNG file, the screen with the laid-out beam is saved
// beside it as "-canvas.png".
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/commctrl_status_bar.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"

namespace korvath {
namespace {

using sys::Point2d;
using sys::QuickDraw;

// The host's main window as far as the canvas needs it: it makes the canvas's renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QuickDraw::kRendererMessage) {
        if (wParam == 2) {
            auto made = sys::Quick_GL_Draw::Create(reinterpret_cast<HWND>(lParam));
            return reinterpret_cast<LRESULT>(static_cast<QuickDraw::IRender*>(made.release()));
        }
        if (wParam == 3)
            std::unique_ptr<sys::Quick_GL_Draw>(static_cast<sys::Quick_GL_Draw*>(reinterpret_cast<QuickDraw::IRender*>(lParam)));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ScreenApplication final : public testing::NullApplication {
public:
    sys::Document* document = nullptr;
    HWND main = nullptr;
    sys::Document* GetDocument() override { return document; }
    HWND GetMainWindow() override { return main; }
    std::int32_t GetEditionTag() override { return 0x3130305A; } // "Z001", the full edition
};

std::wstring StatusOf(HWND bar) {
    wchar_t text[128] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

void Press(POINT at, bool down) {
    PlatformInjectMouseMove(at.x, at.y, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, down ? TRUE : FALSE, 0);
    Settle(3);
}

class BeamEditCanvasOnScreen : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        REQUIRE_GLX();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"KorvathEditorScreenMain";
        RegisterClassW(&wc);
        app.main = CreateWindowExW(0, L"KorvathEditorScreenMain", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(app.main, nullptr);
        app.document = &host.document;
        sys::SetAppInstance(&app);
        EditorState().step = 0;
    }
    void TearDown() override {
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        Settle(3);
        form.reset();
        if (app.main != nullptr) DestroyWindow(app.main);
        sys::SetAppInstance(&host.app);
        EditorState().step = 0;
    }
    POINT OnScreen(const Point2d& p) {
        POINT at = form->helpDraw.WorldToScreen(p);
        ClientToScreen(form->helpDraw.Window(), &at);
        return at;
    }
    // Picks the row at the middle of its straight part, looks closely at its end (a pixel
    // well under a millimetre, so that the drop lies clear of every snap point), and moves the
    // end grip by `distance` along the row.
    void DragEnd(QuickRebarRowShape& row, double distance) {
        form->helpDraw.ZoomExtents();
        Settle(3);
        const Point2d end = *row.EndReference();
        const Point2d middle((row.StartReference()->x + end.x) / 2, end.y);
        Press(OnScreen(middle), true);
        Press(OnScreen(middle), false);
        sys::Bound2d close(Point2d(end.x - 300, end.y - 300), Point2d(end.x + 300, end.y + 300));
        form->helpDraw.renderer->Command(19, &close);
        form->helpDraw.Redraw();
        Settle(3);
        ASSERT_LT(form->helpDraw.PixelSize(), 1.0);
        // A click picks the grip up, the next click puts it down.
        Press(OnScreen(end), true);
        Press(OnScreen(end), false);
        ASSERT_NE(form->helpDraw.draggedGrip, nullptr) << "the end grip is picked up";
        const POINT drop = OnScreen(Point2d(end.x + distance, end.y));
        Press(drop, true);
        Press(drop, false);
        Settle(5);
    }

    ScreenApplication app;
    std::unique_ptr<BeamEditForm> form;
};

TEST_F(BeamEditCanvasOnScreen, TheBeamIsDrawnAndARowsEndIsDraggedWithTheStepAndTakenBack) {
    form = Open();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
    ASSERT_NE(form->helpDraw.renderer, nullptr) << "the canvas got its renderer";
    form->helpDraw.ZoomExtents();
    form->helpDraw.Redraw();
    Settle();
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-canvas.png";
        EXPECT_TRUE(SaveScreen(path));
    }

    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    EditorState().step = 50;
    form->stepCombo->SetSelectedIndex(1);
    DragEnd(*row, 60);
    EXPECT_EQ(StatusOf(form->StatusBar()), L"【面筋】4C25");
    EXPECT_DOUBLE_EQ(EndX(*row), 12250.0);
    DragEnd(*row, 90);
    EXPECT_DOUBLE_EQ(EndX(*row), 12350.0);

    SetFocus(form->canvasHost.Hwnd());
    Settle(3);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectKey('Z', TRUE, 0, 0);
    PlatformInjectKey('Z', FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Settle(5);
    EXPECT_DOUBLE_EQ(EndX(*row), 12250.0) << "Ctrl+Z takes the last drag back";

    form->OnSaveAndClose();
    Settle();
    EXPECT_TRUE(stored.IsLocked());
    bool written = false;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == 1) written = group->records.at(0).lines.front().path.back().x == 12250.0;
    EXPECT_TRUE(written) << "the dragged top row is written back";
}

} // namespace
} // namespace korvath
