// Test helpers of the widgets: a shown host form that holds the controls under test,
// injected clicks, keys and typing, and a receiver that journals the events it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/control/tests/ui_fixture.h"

namespace widgettest {

using uitest::Pump;
using uitest::PumpUntil;

// Client point of a window on the screen.
inline POINT OnScreen(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

inline void MoveTo(HWND hwnd, int x, int y) {
    const POINT p = OnScreen(hwnd, x, y);
    PlatformInjectMouseMove(p.x, p.y, 0);
}

// A left click at a client point, run through the queue.
inline void Click(HWND hwnd, int x, int y) {
    MoveTo(hwnd, x, y);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

inline void ClickCentre(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    Click(hwnd, r.right / 2, r.bottom / 2);
}

inline void Key(UINT vk, WCHAR ch = 0) {
    PlatformInjectKey(vk, TRUE, ch, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
    Pump();
}

inline void Type(const std::wstring& text) {
    for (wchar_t c : text)
        PlatformInjectChar(c, 0);
    Pump();
}

inline std::wstring WindowText(HWND hwnd) {
    wchar_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
}

inline DWORD Style(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

// The journal of the events that handlers bound with the helpers below were given.
class Receiver {
public:
    void Log(const std::string& what) { events.push_back(what); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
};

// Binds a handler that journals "<name>" / "<name> <value>" / "<name> true|false".
inline ui::EventHandler Plain(Receiver* r, std::string name) {
    return ui::EventHandler(r, [r, name](ui::Control*, void*) { r->Log(name); });
}
inline ui::EventHandler Value(Receiver* r, std::string name) {
    return ui::EventHandler(r, [r, name](ui::Control*, void* value) {
        r->Log(name + " " + std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(value))));
    });
}
inline ui::EventHandler Flag(Receiver* r, std::string name) {
    return ui::EventHandler(r, [r, name](ui::Control*, void* flag) {
        r->Log(name + " " + (*static_cast<bool*>(flag) ? "true" : "false"));
    });
}

class WidgetTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        owner_ = MakeOwner(50, 50, 700, 500);
        host_.SetStartPosition(0);
        host_.SetBorderStyle(0);
        host_.SetBounds(100, 100, 600, 400);
    }
    void TearDown() override {
        if (host_.Hwnd() != nullptr && IsWindow(host_.Hwnd())) DestroyWindow(host_.Hwnd());
        UiTest::TearDown();
    }

    // Adds the controls to the host form and shows it (modeless, active).
    void Show(std::initializer_list<ui::Control*> controls) {
        for (ui::Control* c : controls)
            host_.AddChild(c);
        host_.ShowModeless(owner_);
        ASSERT_NE(host_.Hwnd(), nullptr);
        SetForegroundWindow(host_.Hwnd());
        Pump();
    }

    HWND owner_ = nullptr;
    ui::Form host_;
};

} // namespace widgettest
