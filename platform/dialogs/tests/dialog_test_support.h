// Test helpers of the dialogs: the window-manager test fixture (null driver, recording
// windows, bounded pumps), key injection, a dialog pump that goes through IsDialogMessageW,
// and scripts that run while a modal dialog or message box runs its own loop.
#pragma once

#include <functional>
#include <vector>

#include "platform/dialogs/dialog_template_builder.h"
#include "platform/windows.h"
#include "platform/wm/tests/msg_recorder.h"

namespace dlgtest {

using platform::dialogs::DialogTemplateBuilder;
using platform::dialogs::kButtonAtom;
using platform::dialogs::kComboBoxAtom;
using platform::dialogs::kEditAtom;
using platform::dialogs::kListBoxAtom;
using platform::dialogs::kScrollBarAtom;
using platform::dialogs::kStaticAtom;

// A key pressed and released; `ch` is what it types.
inline void Press(UINT vk, WCHAR ch = 0) {
    PlatformInjectKey(vk, TRUE, ch, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
}

inline void PressShifted(UINT vk) {
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    Press(vk);
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
}

inline void PressAlt(UINT vk, WCHAR ch) {
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    Press(vk, ch);
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
}

// Runs the queued messages, those of the dialog through IsDialogMessageW.
inline void PumpDialog(HWND dlg) {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (IsWindow(dlg) && IsDialogMessageW(dlg, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Steps that run one by one, each when the calling thread's queue has gone idle (from a
// thread timer), while a modal loop runs. Once the steps are done, a dialog still running
// after about two seconds is ended with kTimedOut, so that no test can hang.
class ModalScript {
public:
    static constexpr INT_PTR kTimedOut = -99;

    explicit ModalScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 10, &ModalScript::Tick);
    }
    ~ModalScript() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool Finished() const { return next_ >= steps_.size(); }
    bool TimedOut() const { return timedOut_; }

private:
    static ModalScript*& Current() {
        static ModalScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* self = Current();
        if (!self) return;
        if (self->next_ < self->steps_.size()) {
            auto step = self->steps_[self->next_++];
            step();
            return;
        }
        if (++self->idle_ > 200) {
            HWND active = GetActiveWindow();
            if (active) {
                self->timedOut_ = true;
                EndDialog(active, kTimedOut);
            }
        }
    }

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;
    bool timedOut_ = false;
    UINT_PTR timer_ = 0;
};

// The base units of "宋体" at 9 points measured here, as the dialog manager should measure
// them: the average width of the 52 Latin letters, rounded, and the cell height.
inline SIZE MeasuredBaseUnits(int points = 9, const wchar_t* face = L"宋体") {
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                             FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

// A window's rectangle in its parent's client coordinates.
inline RECT RectInParent(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline std::wstring TextOf(HWND hwnd) {
    wchar_t buffer[512] = {};
    GetWindowTextW(hwnd, buffer, 512);
    return buffer;
}

class DialogTest : public wmtest::WmTest {
protected:
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        wmtest::WmTest::TearDown();
    }
};

} // namespace dlgtest
