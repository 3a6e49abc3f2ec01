// Messages per second through the window manager (null driver): sent and posted, within a
// thread and across threads. Beside the sends across threads, the same number of round trips
// handed between two threads with a mutex and a condition variable alone (CondVarPingPong):
// the least a cross-thread send can cost. After the rows the program prints the send's time
// per round trip over the ping-pong's, with the spread over the repetitions.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace {

constexpr UINT kCount = WM_APP + 1;
std::atomic<long> received{0};

LRESULT CALLBACK CountingProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
    if (m == kCount) {
        received.fetch_add(1, std::memory_order_relaxed);
        return static_cast<LRESULT>(wp) + 1;
    }
    return DefWindowProcW(hwnd, m, wp, lp);
}

HWND MakeWindow() {
    static const bool registered = [] {
        PlatformUseNullDriver();
        WNDCLASSW wc{};
        wc.lpfnWndProc = CountingProc;
        wc.lpszClassName = L"WmBenchCounter";
        return RegisterClassW(&wc) != 0;
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(0, L"WmBenchCounter", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

// A second thread with a window and a message loop, ended by WM_QUIT.
class Receiver {
public:
    Receiver() {
        thread_ = std::thread([this] {
            window_ = MakeWindow();
            id_ = GetCurrentThreadId();
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
            ready_ = true;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            DestroyWindow(window_);
        });
        while (!ready_)
            std::this_thread::yield();
    }
    ~Receiver() {
        PostThreadMessageW(id_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND Window() const { return window_; }

private:
    std::atomic<bool> ready_{false};
    std::atomic<HWND> window_{nullptr};
    std::atomic<DWORD> id_{0};
    std::thread thread_;
};

void SendWithinThread(benchmark::State& state) {
    HWND w = MakeWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessageW(w, kCount, 1, 0));
    state.SetItemsProcessed(state.iterations());
    DestroyWindow(w);
}
BENCHMARK(SendWithinThread);

void PostWithinThread(benchmark::State& state) {
    HWND w = MakeWindow();
    MSG msg;
    for (auto _ : state) {
        PostMessageW(w, kCount, 1, 0);
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        DispatchMessageW(&msg);
    }
    state.SetItemsProcessed(state.iterations());
    DestroyWindow(w);
}
BENCHMARK(PostWithinThread);

constexpr int kRoundTrips = 20000;

void SendAcrossThreads(benchmark::State& state) {
    Receiver receiver;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessageW(receiver.Window(), kCount, 1, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendAcrossThreads)->UseRealTime()->Iterations(kRoundTrips)->Repetitions(5);

// A second thread that answers each request handed to it under a mutex with the request plus
// one, woken and waking by condition variable, until told to stop.
class PingPong {
public:
    PingPong()
        : thread_([this] {
              std::unique_lock<std::mutex> lock(mutex_);
              for (;;) {
                  asked_.wait(lock, [this] { return pending_ || stop_; });
                  if (stop_) return;
                  answer_ = request_ + 1;
                  pending_ = false;
                  answered_.notify_one();
              }
          }) {}
    ~PingPong() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        asked_.notify_one();
        thread_.join();
    }
    long RoundTrip(long request) {
        std::unique_lock<std::mutex> lock(mutex_);
        request_ = request;
        pending_ = true;
        asked_.notify_one();
        answered_.wait(lock, [this] { return !pending_; });
        return answer_;
    }

private:
    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable answered_;
    long request_ = 0;
    long answer_ = 0;
    bool pending_ = false;
    bool stop_ = false;
    std::thread thread_; // last: it starts once the fields above are made
};

void CondVarPingPong(benchmark::State& state) {
    PingPong other;
    for (auto _ : state)
        benchmark::DoNotOptimize(other.RoundTrip(1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CondVarPingPong)->UseRealTime()->Iterations(kRoundTrips)->Repetitions(5);

void PostAcrossThreads(benchmark::State& state) {
    Receiver receiver;
    constexpr int kBatch = 1000; // below the queue's quota of 10000
    for (auto _ : state) {
        const long target = received.load() + kBatch;
        for (int i = 0; i < kBatch; ++i)
            PostMessageW(receiver.Window(), kCount, 1, 0);
        while (received.load() < target)
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(PostAcrossThreads)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv, {{"send across threads / cond-var ping-pong", "SendAcrossThreads", "CondVarPingPong"}});
}
