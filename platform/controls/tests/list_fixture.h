// Test helpers of the list controls (list box, combo box, tab control, progress bar,
// trackbar, status bar, tooltip): a shown parent window that logs the notices its controls
// send (WM_COMMAND codes, WM_NOTIFY codes, scroll messages, owner-draw requests with their
// records copied), and mouse and key input injected as a user's. Every test runs on the null
// driver and every wait is bounded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "platform/wm/tests/msg_recorder.h"

namespace lctest {

struct Notice {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT notifyCode = 0;         // WM_NOTIFY: the header's code
    DRAWITEMSTRUCT draw{};       // WM_DRAWITEM: the record as it came
    MEASUREITEMSTRUCT measure{}; // WM_MEASUREITEM: the record as it came
    WORD code() const { return HIWORD(wParam); }
    WORD id() const { return LOWORD(wParam); }
};

inline bool IsNotice(UINT m) {
    return m == WM_COMMAND || m == WM_NOTIFY || m == WM_HSCROLL || m == WM_VSCROLL || m == WM_DRAWITEM ||
           m == WM_MEASUREITEM;
}

// What a control paints of its client area (its WM_PRINTCLIENT), read back pixel by pixel.
class Printed {
public:
    explicit Printed(HWND hwnd) {
        RECT r{};
        GetClientRect(hwnd, &r);
        width_ = r.right;
        height_ = r.bottom;
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width_;
        bmi.bmiHeader.biHeight = -height_;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0x0004); // PRF_CLIENT
        const auto* words = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(words, words + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) const {
        const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                        static_cast<std::size_t>(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Pixels of the colour in row y.
    int CountInRow(int y, COLORREF c) const {
        int n = 0;
        for (int x = 0; x < width_; ++x)
            if (At(x, y) == c) ++n;
        return n;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class ListControlTest : public wmtest::WmTest {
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
            if (hwnd != parent_ || !IsNotice(m)) return std::nullopt;
            Notice n{m, w, l};
            if (m == WM_NOTIFY) n.notifyCode = reinterpret_cast<const NMHDR*>(l)->code;
            if (m == WM_DRAWITEM) n.draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            if (m == WM_MEASUREITEM) n.measure = *reinterpret_cast<const MEASUREITEMSTRUCT*>(l);
            notices_.push_back(n);
            if (onNotice_) return onNotice_(m, w, l);
            return std::nullopt;
        };
        wmtest::Pump();
        notices_.clear();
    }
    void TearDown() override {
        onNotice_ = nullptr;
        WmTest::TearDown();
    }

    HWND Control(LPCWSTR cls, DWORD style, int x, int y, int cx, int cy, int id, LPCWSTR text = L"") {
        HWND h = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent_,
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
    std::vector<int> Codes() {
        std::vector<int> out;
        for (const Notice& n : Take(WM_COMMAND))
            out.push_back(static_cast<short>(n.code()));
        return out;
    }
    // The WM_NOTIFY codes since the last Take.
    std::vector<UINT> NotifyCodes() {
        std::vector<UINT> out;
        for (const Notice& n : Take(WM_NOTIFY))
            out.push_back(n.notifyCode);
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
        wmtest::Pump();
    }
    static void Press(HWND w, int x, int y) {
        MoveTo(w, x, y);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        wmtest::Pump();
    }
    static void Release() {
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        wmtest::Pump();
    }
    static void Click(HWND w, int x, int y) {
        Press(w, x, y);
        Release();
    }
    static void Key(UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        wmtest::Pump();
    }
    static void WithKey(UINT modifier, UINT vk) {
        PlatformInjectKey(modifier, TRUE, 0, 0);
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        PlatformInjectKey(modifier, FALSE, 0, 0);
        wmtest::Pump();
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

} // namespace lctest
