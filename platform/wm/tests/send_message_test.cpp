// Sent messages within and across threads: answers, sending back while waiting, only sent
// messages served while waiting, time-outs, notify messages, InSendMessage, ReplyMessage
// and a target thread that ends.
#include <atomic>

#include "platform/wm/tests/msg_recorder.h"
#include "platform/wm/tests/ui_thread.h"

namespace {

using namespace wmtest;

using SendMessage = WmTest;

constexpr UINT kAsk = WM_USER + 10;
constexpr UINT kAskBack = WM_USER + 11;
constexpr UINT kDone = WM_USER + 12;

TEST_F(SendMessage, WithinTheThreadTheProcedureRunsAtOnce) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    CurrentHook() = [](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (m == kAsk) return static_cast<LRESULT>(wp * 2);
        return std::nullopt;
    };
    EXPECT_EQ(SendMessageW(w, kAsk, 21, 0), 42);
    EXPECT_FALSE(InSendMessage());
}

TEST_F(SendMessage, TargetSendingBackWhileTheSenderWaits) {
    HWND mine = Make(WS_POPUP, 0, 0, 10, 10);
    std::atomic<bool> sawInSend{false};
    // Both threads' recording windows answer: kAsk on the other thread sends kAskBack here
    // and adds one to what comes back.
    CurrentHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (m == kAsk) {
            sawInSend = InSendMessage() != FALSE;
            const LRESULT back = SendMessageW(reinterpret_cast<HWND>(lp), kAskBack, wp, 0);
            Recorder::Get().Add(h, kDone, 0, 0);
            return back + 1;
        }
        if (m == kAskBack) return static_cast<LRESULT>(wp * 10);
        return std::nullopt;
    };
    UiThread other;
    Recorder::Get().Clear();
    EXPECT_EQ(SendMessageW(other.Window(), kAsk, 4, reinterpret_cast<LPARAM>(mine)), 41);
    EXPECT_TRUE(sawInSend);
    ExpectSequence({{other.Window(), kAsk}, {mine, kAskBack, 4u}, {other.Window(), kDone}},
                   {{mine, "mine"}, {other.Window(), "other"}}, "send and send back");
}

TEST_F(SendMessage, AWaitingSenderServesOnlySentMessages) {
    HWND mine = Make(WS_POPUP, 0, 0, 10, 10);
    CurrentHook() = [&](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (m == kAsk) {
            // Posted: must wait until the sender looks at its queue again.
            PostMessageW(reinterpret_cast<HWND>(lp), WM_USER + 1, 0, 0);
            SendMessageW(reinterpret_cast<HWND>(lp), kAskBack, 0, 0);
            return 1;
        }
        return std::nullopt;
    };
    UiThread other;
    Recorder::Get().Clear();
    EXPECT_EQ(SendMessageW(other.Window(), kAsk, 0, reinterpret_cast<LPARAM>(mine)), 1);
    ExpectSequence({{other.Window(), kAsk}, {mine, kAskBack}}, {{mine, "mine"}, {other.Window(), "other"}},
                   "during the send");
    Pump();
    ExpectSequence({{mine, WM_USER + 1}}, {{mine, "mine"}}, "after the send");
}

TEST_F(SendMessage, TimeOutWhileTheTargetIsBusy) {
    // Set before the thread starts: once it pumps, its procedure reads the hook at any time.
    CurrentHook() = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == kAsk) return 7;
        return std::nullopt;
    };
    UiThread other(nullptr, false);
    DWORD_PTR result = 99;
    const ULONGLONG start = GetTickCount64();
    SetLastError(0);
    EXPECT_FALSE(SendMessageTimeoutW(other.Window(), kAsk, 0, 0, SMTO_NORMAL, 50, &result));
    EXPECT_GE(GetTickCount64() - start, 50u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
    EXPECT_EQ(result, 0u);
    // The message is still handled once the thread looks at its queue.
    other.Pump(true);
    EXPECT_TRUE(PumpUntil([&] { return !Recorder::Get().Of(kAsk).empty(); }));
    // A target that answers in time gives its answer.
    EXPECT_TRUE(SendMessageTimeoutW(other.Window(), kAsk, 0, 0, SMTO_NORMAL, kLongWait, &result));
    EXPECT_EQ(result, 7u);
}

TEST_F(SendMessage, NotifyDoesNotWait) {
    UiThread other(nullptr, false);
    Recorder::Get().Clear();
    EXPECT_TRUE(SendNotifyMessageW(other.Window(), kAsk, 5, 0));
    EXPECT_TRUE(Recorder::Get().Of(kAsk).empty()) << "the busy thread has not run it yet";
    other.Pump(true);
    EXPECT_TRUE(PumpUntil([&] { return Recorder::Get().Of(kAsk).size() == 1; }));
}

TEST_F(SendMessage, ReplyMessageAnswersEarly) {
    HANDLE released = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> replied{false};
    CurrentHook() = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == kAsk) {
            replied = ReplyMessage(5) != FALSE;
            EXPECT_FALSE(ReplyMessage(6)) << "answered once";
            // The sender goes on now; it tells us so.
            EXPECT_EQ(WaitForSingleObject(released, kLongWait), WAIT_OBJECT_0);
            return 9;
        }
        return std::nullopt;
    };
    {
        UiThread other;
        EXPECT_EQ(SendMessageW(other.Window(), kAsk, 0, 0), 5);
        SetEvent(released);
        EXPECT_FALSE(ReplyMessage(1)) << "nothing was sent to this thread";
    } // the other thread has ended: its wait is over
    EXPECT_TRUE(replied);
    CloseHandle(released);
}

TEST_F(SendMessage, ATargetThreadThatEndsAnswersZero) {
    std::atomic<HWND> target{nullptr};
    std::atomic<bool> sending{false};
    std::thread ending([&] {
        target = CreateWindowExW(0, L"WmTestRec", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        const ULONGLONG start = GetTickCount64();
        while (!sending && GetTickCount64() - start < kLongWait)
            Sleep(1);
        Sleep(30); // ends without ever looking at its queue
    });
    const ULONGLONG start = GetTickCount64();
    while (!target && GetTickCount64() - start < kLongWait)
        Sleep(1);
    sending = true;
    EXPECT_EQ(SendMessageW(target, kAsk, 0, 0), 0);
    ending.join();
    EXPECT_FALSE(IsWindow(target));
}

} // namespace
