// Timers: window timers, TIMERPROC callbacks, thread timers, WM_TIMER only when nothing else
// waits, forged callbacks refused, and timers of another thread's window.
#include <atomic>

#include "platform/wm/tests/msg_recorder.h"
#include "platform/wm/tests/ui_thread.h"

namespace {

using namespace wmtest;

using Timers = WmTest;

// The arguments of one callback, kept for checking after the pump returns.
struct ProcCall {
    HWND hwnd;
    UINT message;
    UINT_PTR id;
};
// A TIMERPROC has no parameter for user data, so calls are collected in a global. Each test that
// uses it clears it first, as entries would otherwise carry over.
std::vector<ProcCall> procCalls;

void CALLBACK RecordTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
    procCalls.push_back(ProcCall{hwnd, message, id});
}

TEST_F(Timers, WindowTimerFiresUntilKilled) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(SetTimer(w, 5, 10, nullptr), 5u);
    // Two ticks are awaited to show that the timer repeats without being set again.
    ASSERT_TRUE(PumpUntil([&] { return Recorder::Get().Of(WM_TIMER).size() >= 2; }));
    for (const Record& r : Recorder::Get().Of(WM_TIMER)) {
        EXPECT_EQ(r.hwnd, w);
        EXPECT_EQ(r.wParam, 5u);
    }
    EXPECT_TRUE(KillTimer(w, 5));
    EXPECT_FALSE(KillTimer(w, 5));
    // Ticks recorded before the kill are dropped, then four periods of 10 ms pass, so a timer
    // still alive would show up.
    Recorder::Get().Clear();
    Sleep(40);
    Pump();
    EXPECT_TRUE(Recorder::Get().Of(WM_TIMER).empty());
}

TEST_F(Timers, TimerProcReplacesTheWindowProcedure) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    procCalls.clear();
    SetTimer(w, 6, 10, RecordTimer);
    ASSERT_TRUE(PumpUntil([&] { return !procCalls.empty(); }));
    KillTimer(w, 6);
    EXPECT_EQ(procCalls[0].hwnd, w);
    EXPECT_EQ(procCalls[0].message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(procCalls[0].id, 6u);
    EXPECT_TRUE(Recorder::Get().Of(WM_TIMER).empty());

    // A thread timer gets an id of its own.
    procCalls.clear();
    // Without a window the requested id is not used. The returned one must be kept, as it is the
    // only way to kill the timer.
    const UINT_PTR id = SetTimer(nullptr, 0, 10, RecordTimer);
    EXPECT_NE(id, 0u);
    ASSERT_TRUE(PumpUntil([&] { return !procCalls.empty(); }));
    EXPECT_EQ(procCalls[0].hwnd, nullptr);
    EXPECT_EQ(procCalls[0].id, id);
    EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(Timers, TimerComesAfterPostedMessages) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    SetTimer(w, 1, 10, nullptr);
    // The timer is due before anything is posted, so age alone would put WM_TIMER first; it still
    // has to come last.
    Sleep(30); // due now
    for (int i = 0; i < 3; ++i)
        PostMessageW(w, WM_USER + i, 0, 0);
    MSG msg;
    std::vector<UINT> order;
    // Stops at four messages, so further ticks of the 10 ms timer cannot lengthen the list.
    while (order.size() < 4 && GetMessageW(&msg, nullptr, 0, 0)) {
        order.push_back(msg.message);
        DispatchMessageW(&msg);
    }
    KillTimer(w, 1);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2, WM_TIMER}));
}

TEST_F(Timers, AForgedTimerCallbackIsNotCalled) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    procCalls.clear();
    // WM_TIMER carries the callback's address in lParam. Dispatching calls it only if the thread
    // has a timer that matches, and none is set yet.
    MSG forged{w, WM_TIMER, 1, reinterpret_cast<LPARAM>(&RecordTimer), 0, {0, 0}};
    DispatchMessageW(&forged);
    EXPECT_TRUE(procCalls.empty());
    // The period of one second is far longer than the test needs, so the single call counted below
    // comes from the dispatched message and not from a real tick.
    SetTimer(w, 1, 1000, RecordTimer);
    DispatchMessageW(&forged); // now it names a real timer of the thread
    EXPECT_EQ(procCalls.size(), 1u);
    KillTimer(w, 1);
}

TEST_F(Timers, ATimerOfAnotherThreadsWindowFiresThere) {
    // Written by the other thread and read here, hence atomic. It is declared before the UiThread,
    // so that thread is joined before this goes away.
    std::atomic<DWORD> firedOn{0};
    CurrentHook() = [&](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER && wp == 9) firedOn = GetCurrentThreadId();
        return std::nullopt;
    };
    UiThread other;
    EXPECT_EQ(SetTimer(other.Window(), 9, 10, nullptr), 9u);
    const ULONGLONG start = GetTickCount64();
    // This thread only sleeps and never pumps here, so the tick has to be handled by the window's
    // own thread.
    while (!firedOn && GetTickCount64() - start < kLongWait)
        Sleep(5);
    KillTimer(other.Window(), 9);
    EXPECT_EQ(firedOn, other.Id());
}

} // namespace
