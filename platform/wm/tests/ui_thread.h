// A second GUI thread for the tests: it makes a recording window, runs what it is asked to
// at start, then pumps its messages until told to stop (each wait bounded).
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/wm/tests/msg_recorder.h"

namespace wmtest {

class UiThread {
public:
    // `start` runs on the thread after its window exists; `pump` false leaves its queue
    // alone until Pump(true) is called (a busy thread).
    explicit UiThread(std::function<void(HWND)> start = nullptr, bool pump = true) : pumping_(pump) {
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, start] {
            window_ = CreateWindowExW(0, L"WmTestRec", L"other", WS_POPUP, 400, 400, 50, 50, nullptr, nullptr,
                                      nullptr, nullptr);
            id_ = GetCurrentThreadId();
            if (start) start(window_);
            SetEvent(ready_);
            const ULONGLONG begin = GetTickCount64();
            while (!stop_ && GetTickCount64() - begin < 4 * kLongWait) {
                if (pumping_) wmtest::Pump();
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
            if (IsWindow(window_)) DestroyWindow(window_);
        });
        WaitForSingleObject(ready_, kLongWait);
    }
    ~UiThread() {
        stop_ = true;
        thread_.join();
        CloseHandle(ready_);
    }
    HWND Window() const { return window_; }
    DWORD Id() const { return id_; }
    void Pump(bool on) { pumping_ = on; }

private:
    HANDLE ready_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> pumping_;
    std::atomic<HWND> window_{nullptr};
    std::atomic<DWORD> id_{0};
    std::thread thread_;
};

} // namespace wmtest
