// The editor's canvas on a real display: a host main window that makes the canvas's OpenGL
// renderer, the full-edition application, and the fixture that opens the two-span beam's
// editor and drives it with injected input.
#pragma once

#include <cstdlib>
#include <cwctype>
#include <functional>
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
#include "tolvek/sys/quickgl/renderer_message.h"

namespace korvath::screen {

using sys::Point2d;
using sys::QuickDraw;

// The host's main window as far as the canvas needs it: it makes the canvas's renderer.
inline LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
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
    // What the editor says on the host's prompt line (set: heard; on the canvas's thread).
    std::function<void(const wchar_t*)> showPrompt;
    LRESULT ShowPrompt(const wchar_t* text) override {
        if (showPrompt) showPrompt(text);
        return 0;
    }
};

inline std::wstring StatusOf(HWND bar) {
    wchar_t text[128] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

inline void Press(POINT at, bool down) {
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

    // Looks closely at a label, double-clicks it, empties the text box, types the text and
    // ends it with Enter. A label is picked by its strokes, so when the point falls between
    // them the double-click is tried a little to either side.
    void TypeOver(const Point2d& label, const std::wstring& text) {
        sys::Bound2d close(Point2d(label.x - 400, label.y - 400), Point2d(label.x + 400, label.y + 400));
        form->helpDraw.renderer->Command(19, &close);
        form->helpDraw.Redraw();
        Settle(3);
        const Point2d beside[] = {{0, 0}, {-30, 0}, {30, 0}, {0, -30}, {0, 30}, {-60, 0}, {60, 0}, {-30, 30}, {30, -30}};
        for (const Point2d& by : beside) {
            const POINT at = OnScreen(label + by);
            PlatformInjectMouseMove(at.x, at.y, 0);
            Settle(3);
            for (int i = 0; i < 2; ++i) {
                PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
                PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
            }
            Settle(5);
            if (form->helpDraw.textBox != nullptr) break;
        }
        ASSERT_NE(form->helpDraw.textBox, nullptr) << "the label opens for typing: " << std::string(text.begin(), text.end());
        for (int i = 0; i < 12; ++i) {
            PlatformInjectKey(VK_BACK, TRUE, L'\b', 0);
            PlatformInjectKey(VK_BACK, FALSE, L'\b', 0);
        }
        // Characters injected alone may overtake keys still queued: the box is emptied first.
        Settle(3);
        for (wchar_t c : text) {
            // Letters, digits and blanks as keys; other characters as the characters alone.
            if (std::iswalnum(c) || c == L' ') {
                const UINT vk = c == L' ' ? VK_SPACE : static_cast<UINT>(std::towupper(c));
                PlatformInjectKey(vk, TRUE, c, 0);
                PlatformInjectKey(vk, FALSE, c, 0);
            } else {
                PlatformInjectChar(c, 0);
            }
            Settle(1);
        }
        PlatformInjectKey(VK_RETURN, TRUE, L'\r', 0);
        PlatformInjectKey(VK_RETURN, FALSE, L'\r', 0);
        Settle(8);
    }

    ScreenApplication app;
    std::unique_ptr<BeamEditForm> form;
};

} // namespace korvath::screen
