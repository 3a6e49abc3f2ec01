// A call handed to a window's thread: run there when sent from another thread, at once
// without a window or on the window's own thread.
#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "tolvek/ui/control/tests/ui_fixture.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace {

// Taken from the WM_APP range, which the system's own messages do not use. That matters because
// the lParam of this message is turned back into a pointer and called.
constexpr UINT kWindowThreadCallMessage = WM_APP + 0x61;

// How many hand-overs the window's procedure took.
int windowThreadCallsSent = 0;

// When RunSentWindowCall answers true the call has already run, so the message is finished here.
// The count therefore covers only calls that travelled as messages, not those run directly.
LRESULT CALLBACK WindowThreadCallProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (ui::RunSentWindowCall(message, kWindowThreadCallMessage, lParam)) {
        ++windowThreadCallsSent;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND MakeWindowThreadCallWindow() {
    // The class is registered once per process, in the static's initializer, because a second
    // registration under the same name would fail.
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &WindowThreadCallProc;
        wc.lpszClassName = L"WindowThreadCallHost";
        return RegisterClassW(&wc) != 0;
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(0, L"WindowThreadCallHost", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                           nullptr, nullptr);
}

TEST(WindowThreadCall, FromAnotherThreadTheCallRunsOnTheWindowsThread) {
    const HWND window = MakeWindowThreadCallWindow();
    ASSERT_NE(window, nullptr);
    windowThreadCallsSent = 0;
    const DWORD windowThread = GetCurrentThreadId();
    // 0 is no valid thread id, so a call that never ran cannot pass for one that ran on the
    // window's thread.
    std::atomic<DWORD> ranOn{0};
    std::atomic<bool> done{false};
    std::thread caller([&] {
        ui::RunOnWindowThread(window, kWindowThreadCallMessage, [&] { ranOn = GetCurrentThreadId(); });
        done = true;
    });
    // This thread is the window's: it takes the sent message while it pumps.
    EXPECT_TRUE(uitest::PumpUntil([&] { return done.load(); }));
    // Joining must follow the pumping: the caller is blocked in its send until this thread takes
    // the message, so joining first would leave both waiting for each other.
    caller.join();
    EXPECT_EQ(ranOn.load(), windowThread);
    EXPECT_EQ(windowThreadCallsSent, 1);
    DestroyWindow(window);
}

TEST(WindowThreadCall, OnTheWindowsThreadOrWithoutAWindowTheCallRunsAtOnce) {
    const HWND window = MakeWindowThreadCallWindow();
    ASSERT_NE(window, nullptr);
    windowThreadCallsSent = 0;
    int runs = 0;
    // A plain int is enough here, since the call runs on this very thread before RunOnWindowThread
    // returns.
    ui::RunOnWindowThread(window, kWindowThreadCallMessage, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(windowThreadCallsSent, 0) << "no message to its own thread";
    // The handle is kept after the window is destroyed, so the next thread passes one that
    // IsWindow no longer recognises.
    DestroyWindow(window);
    std::atomic<int> gone{0};
    std::thread caller([&] {
        ui::RunOnWindowThread(window, kWindowThreadCallMessage, [&] { ++gone; });
        ui::RunOnWindowThread(nullptr, kWindowThreadCallMessage, [&] { ++gone; });
    });
    caller.join();
    EXPECT_EQ(gone.load(), 2) << "a window destroyed, or none: run on the caller's thread";
    EXPECT_EQ(windowThreadCallsSent, 0);
}

TEST(WindowThreadCall, TheWindowsSideTakesOnlyItsMessageWithACall) {
    int runs = 0;
    // Declared as exactly the std::function type that the receiving side casts the address back
    // to; the address of a bare lambda would not do.
    const std::function<void()> call = [&] { ++runs; };
    const auto address = reinterpret_cast<LPARAM>(&call);
    EXPECT_FALSE(ui::RunSentWindowCall(kWindowThreadCallMessage + 1, kWindowThreadCallMessage, address));
    EXPECT_FALSE(ui::RunSentWindowCall(kWindowThreadCallMessage, kWindowThreadCallMessage, 0));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(ui::RunSentWindowCall(kWindowThreadCallMessage, kWindowThreadCallMessage, address));
    EXPECT_EQ(runs, 1);
}

} // namespace
