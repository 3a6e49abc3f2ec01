// Test helpers of the basic controls (buttons, statics, edits, scroll bars): a shown parent
// window that logs the notices its controls send (WM_COMMAND, WM_NOTIFY, WM_HSCROLL,
// WM_VSCROLL, WM_DRAWITEM, WM_CTLCOLOR*), and mouse and key input injected as a user's.
// Every test runs on the null driver and every wait is bounded.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"
#include "platform/wm/tests/msg_recorder.h"

namespace ctltest {

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    WORD code() const { return HIWORD(wParam); }
    WORD id() const { return LOWORD(wParam); }
};

inline bool IsNotice(UINT m) {
    return m == WM_COMMAND || m == WM_NOTIFY || m == WM_HSCROLL || m == WM_VSCROLL || m == WM_DRAWITEM ||
           (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC);
}

class ControlTest : public wmtest::WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        for (UINT vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectKey(vk, FALSE, 0, 0);
        PlatformInjectMouseMove(5000, 5000, 0);
        parent_ = Make(WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
        ASSERT_NE(parent_, nullptr);
        SetForegroundWindow(parent_);
        wmtest::CurrentHook() = [this](HWND hwnd, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (hwnd == parent_ && IsNotice(m)) {
                notices_.push_back(Notice{m, w, l});
                if (onNotice_) return onNotice_(m, w, l);
            }
            return std::nullopt;
        };
        wmtest::Pump();
        notices_.clear();
    }
    void TearDown() override {
        onNotice_ = nullptr;
        WmTest::TearDown();
    }

    HWND Control(LPCWSTR cls, DWORD style, int x, int y, int cx, int cy, int id, LPCWSTR text = L"",
                 DWORD exStyle = 0) {
        HWND h = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        if (h) made_.push_back(h);
        return h;
    }

    // Notices of one message kind (all when 0) since the last Take, in order.
    std::vector<Notice> Take(UINT message = 0) {
        std::vector<Notice> out;
        for (const Notice& n : notices_)
            if (message == 0 || n.message == message) out.push_back(n);
        notices_.clear();
        return out;
    }
    // The WM_COMMAND codes since the last Take.
    std::vector<WORD> Codes() {
        std::vector<WORD> out;
        for (const Notice& n : Take(WM_COMMAND))
            out.push_back(n.code());
        return out;
    }

    static POINT OnScreen(HWND w, int x, int y) {
        POINT p{x, y};
        ClientToScreen(w, &p);
        return p;
    }
    static void MoveTo(HWND w, int x, int y) {
        const POINT p = OnScreen(w, x, y);
        PlatformInjectMouseMove(p.x, p.y, 0);
    }
    static void Press(HWND w, int x, int y) {
        MoveTo(w, x, y);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    }
    static void Release() { PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0); }
    // A click at a client point of w, run through the queue.
    static void Click(HWND w, int x, int y) {
        Press(w, x, y);
        Release();
        wmtest::Pump();
    }
    static void Key(UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    static void WithKey(UINT modifier, UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(modifier, TRUE, 0, 0);
        Key(vk, ch);
        PlatformInjectKey(modifier, FALSE, 0, 0);
    }
    static void Type(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        wmtest::Pump();
    }
    static std::wstring Text(HWND w) {
        wchar_t buffer[512] = {};
        GetWindowTextW(w, buffer, 512);
        return buffer;
    }

    HWND parent_ = nullptr;
    std::vector<Notice> notices_;
    // Answers a notice in the parent's place when set.
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> onNotice_;
};

} // namespace ctltest
