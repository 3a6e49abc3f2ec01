// Test helpers for the X11 driver: a recording window class, bounded message pumps, a
// connection of the test's own for looking at the server, and a fixture that skips when no
// display can be opened. Every wait is bounded.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h> // environ

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/x11_test_api.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

// After the layer's headers: X.h names a constant CursorShape and defines None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef CursorShape

namespace x11test {

constexpr DWORD kWait = 5000; // bounds every wait that is expected to succeed

struct Msg {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Messages of the recording windows, from any thread.
class Recorder {
public:
    void Add(const Msg& m) {
        std::lock_guard guard(lock_);
        all_.push_back(m);
    }
    void Clear() {
        std::lock_guard guard(lock_);
        all_.clear();
    }
    // The recorded messages of `hwnd` (null: of any window) among `messages`.
    std::vector<Msg> Of(HWND hwnd, const std::vector<UINT>& messages) {
        std::lock_guard guard(lock_);
        std::vector<Msg> out;
        for (const Msg& m : all_) {
            if (hwnd && m.hwnd != hwnd) continue;
            for (UINT want : messages)
                if (m.message == want) out.push_back(m);
        }
        return out;
    }
    bool Has(HWND hwnd, UINT message) { return !Of(hwnd, {message}).empty(); }

private:
    std::mutex lock_;
    std::vector<Msg> all_;
};

inline Recorder& Log() {
    static Recorder recorder;
    return recorder;
}

// The update rectangle of the last WM_PAINT of each window.
inline std::mutex& PaintLock() {
    static std::mutex lock;
    return lock;
}
inline std::vector<std::pair<HWND, RECT>>& Paints() {
    static std::vector<std::pair<HWND, RECT>> paints;
    return paints;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().Add(Msg{hwnd, message, wParam, lParam});
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        {
            std::lock_guard guard(PaintLock());
            Paints().emplace_back(hwnd, ps.rcPaint);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        return 0; // recorded, the window stays
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

inline void Dispatch() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs the calling thread's messages until `done` or `ms` have passed.
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms = kWait) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

inline void PumpFor(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

// A second GUI thread: makes a window with `make`, runs its messages until destroyed, then
// destroys the window. Its end waits (bounded) while still running the creating thread's
// messages, as the window's end may send to it (WM_PARENTNOTIFY).
class GuiThread {
public:
    explicit GuiThread(std::function<HWND()> make) {
        thread_ = std::thread([this, make] {
            window_ = make();
            const ULONGLONG end = GetTickCount64() + 4 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                Dispatch();
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
            if (window_) DestroyWindow(window_);
            finished_ = true;
        });
        PumpUntil([this] { return window_.load() != nullptr || finished_.load(); });
    }
    ~GuiThread() {
        stop_ = true;
        PumpUntil([this] { return finished_.load(); });
        thread_.join();
    }
    HWND Window() const { return window_; }

private:
    std::atomic<HWND> window_{nullptr};
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

// Where a window's X window lies on the screen, and how big it is; false without one.
inline bool XGeometry(Display* d, HWND hwnd, RECT* out) {
    const Window xid = PlatformX11Window(hwnd);
    if (!xid) return false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, xid, &a)) return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    *out = RECT{x, y, x + a.width, y + a.height};
    return true;
}

inline int MapState(Display* d, HWND hwnd) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, PlatformX11Window(hwnd), &a)) return -1;
    return a.map_state;
}

// Saves the whole screen as a PNG file for a person to look at (ImageMagick's import),
// waiting at most 20 seconds for it.
inline void SaveScreen(const char* path) {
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

// Recording windows on the X11 driver, and a connection of the test's own.
class X11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &RecordingProc;
        wc.lpszClassName = L"X11TestRec";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
        RegisterClassW(&wc);
        wc.style = CS_DBLCLKS;
        wc.lpszClassName = L"X11TestDbl";
        RegisterClassW(&wc);
    }

    void SetUp() override {
        // The driver is chosen at the first window: X11 when a display can be opened.
        HWND first = CreateWindowExW(0, L"X11TestRec", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                     nullptr);
        DestroyWindow(first);
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "no X display";
        display = XOpenDisplay(nullptr);
        if (!display) GTEST_SKIP() << "no X display";
        Log().Clear();
        {
            std::lock_guard guard(PaintLock());
            Paints().clear();
        }
        errorsBefore = PlatformX11ErrorCount();
    }

    void TearDown() override {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        Dispatch();
        if (display) XCloseDisplay(display);
    }

    HWND Make(const wchar_t* cls, DWORD style, int x, int y, int w, int h, HWND parent = nullptr,
              const wchar_t* title = L"") {
        HWND hwnd = CreateWindowExW(0, cls, title, style, x, y, w, h, parent, nullptr, nullptr, nullptr);
        EXPECT_NE(hwnd, nullptr);
        windows.push_back(hwnd);
        return hwnd;
    }

    // Pumps until the server shows every window given as viewable.
    bool Settle(std::initializer_list<HWND> shown, DWORD ms = kWait) {
        return PumpUntil(
            [&] {
                for (HWND h : shown)
                    if (MapState(display, h) != IsViewable) return false;
                return true;
            },
            ms);
    }

    Display* display = nullptr;
    std::vector<HWND> windows;
    unsigned long errorsBefore = 0;
};

} // namespace x11test
