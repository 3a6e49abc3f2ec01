// The per-thread queue: posted messages, filters, thread messages, the quit request and
// nested loops, queue status, quota and waits.
#include <atomic>

#include "platform/wm/modal_loop.h"
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

using MessageQueue = WmTest;

// Takes the next message within `ms`, without ever blocking longer.
bool GetMessageWithin(MSG* msg, DWORD ms) {
    // It must look before it waits: a wait ends only for something new, so a message already seen
    // but still queued would be slept through. A wait can also end without a message to take, so
    // it loops, each time with only the time that is left. With ms at 0 it looks once.
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        if (PeekMessageW(msg, nullptr, 0, 0, PM_REMOVE)) return true;
        const ULONGLONG spent = GetTickCount64() - start;
        if (spent >= ms) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ms - spent), QS_ALLINPUT);
    }
}

TEST_F(MessageQueue, PostedMessagesInOrderWithFilters) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    HWND b = Make(WS_POPUP, 0, 0, 10, 10);
    HWND child = Make(WS_CHILD, 0, 0, 5, 5, a, 1);
    ASSERT_TRUE(PostMessageW(a, WM_USER + 1, 1, 0));
    ASSERT_TRUE(PostMessageW(b, WM_USER + 2, 2, 0));
    ASSERT_TRUE(PostMessageW(child, WM_USER + 3, 3, 0));
    ASSERT_TRUE(PostMessageW(nullptr, WM_USER + 4, 4, 0)); // a thread message

    MSG msg;
    // Looking does not take.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    // A window filter takes that window's and its children's messages.
    ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b);
    // The child's message is found through its parent a, and the range keeps a's own older message
    // out.
    ASSERT_TRUE(PeekMessageW(&msg, a, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, child);
    // -1 filters to thread messages.
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 4));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_FALSE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
    // One message is left by now, so GetMessageW returns without blocking.
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));

    // An error is -1, not 0, so a loop that only tests for non-zero would run on after it.
    EXPECT_EQ(GetMessageW(nullptr, nullptr, 0, 0), -1);
    DestroyWindow(b);
    EXPECT_EQ(GetMessageW(&msg, b, 0, 0), -1) << "a filter window that is gone";
}

TEST_F(MessageQueue, DestroyingAWindowDropsItsPostedMessages) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    PostMessageW(a, WM_USER, 0, 0);
    DestroyWindow(a);
    MSG msg;
    // Filtered to the message in question, since other messages may be waiting after the destroy.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(MessageQueue, QuitComesAfterPostedMessagesWhateverTheFilter) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    // This only notes a request to quit: WM_QUIT is made up once no posted message is left, so the
    // message posted after it still comes first.
    PostQuitMessage(3);
    PostMessageW(a, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    // The filter does not include WM_QUIT, yet it is answered. PM_NOREMOVE leaves the request
    // standing for the GetMessageW below, which returns 0 for it with the exit code in wParam.
    ASSERT_TRUE(PeekMessageW(&msg, a, WM_USER + 10, WM_USER + 10, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "taken once";
}

TEST_F(MessageQueue, NestedModalLoopPostsQuitAgain) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    HWND dialog = Make(WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, owner);
    int handled = 0;
    // Counts the message handled inside the loop and looks at the owner at that moment, the only
    // time when its disabled state can be seen from here.
    CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == dialog && m == WM_USER) {
            ++handled;
            EXPECT_FALSE(IsWindowEnabled(owner)) << "the owner is disabled while the loop runs";
        }
        return std::nullopt;
    };
    // Everything is posted beforehand because RunModalLoop does not return until a quit arrives or
    // its window is gone; the quit is what ends this first run.
    PostMessageW(dialog, WM_USER, 0, 0);
    PostQuitMessage(42);
    PostMessageW(dialog, WM_USER + 1, 0, 0); // comes before the quit, like every posted message
    const platform::wm::ModalOutcome outcome = platform::wm::RunModalLoop(dialog, owner, nullptr);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(outcome.exitCode, 42);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    // The outer loop sees the quit again.
    MSG msg;
    // The inner loop took the quit, so without posting it again, with the same code, the outer
    // loop would never end.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 42u);

    // A loop that ends because its window went away posts nothing.
    CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == dialog && m == WM_CLOSE) DestroyWindow(h);
        return std::nullopt;
    };
    // The dialog outlived the first run and is used again; this time its own destruction ends the
    // loop.
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_FALSE(platform::wm::RunModalLoop(dialog, owner, nullptr).quit);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(MessageQueue, ThreadMessagesToAnotherThread) {
    std::atomic<DWORD> id{0};
    std::atomic<bool> got{false};
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread worker([&] {
        MSG msg;
        // A thread gets its queue on its first such call, and posting to a thread without one
        // fails. The id and the event therefore come after it.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); // the queue exists from here
        id = GetCurrentThreadId();
        SetEvent(ready);
        // A thread message has no window, so DispatchMessageW could not deliver it: the thread has
        // to recognise it itself.
        if (GetMessageWithin(&msg, kLongWait) && msg.message == WM_USER + 7 && msg.wParam == 7 && !msg.hwnd)
            got = true;
    });
    ASSERT_EQ(WaitForSingleObject(ready, kLongWait), WAIT_OBJECT_0);
    EXPECT_TRUE(PostThreadMessageW(id, WM_USER + 7, 7, 0));
    // The join comes before the checks: the result is then final, and the thread is known to be
    // gone for the failing post below.
    worker.join();
    EXPECT_TRUE(got);
    CloseHandle(ready);
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 0, 0)) << "its queue ended with it";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
    EXPECT_FALSE(PostThreadMessageW(0x7FFFFFF0, WM_USER, 0, 0));
}

TEST_F(MessageQueue, QueueStatusTellsWhatIsWaitingAndWhatIsNew) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    Pump();
    // Called for its side effect: each call clears the "new" marks of the kinds asked for, so the
    // next one starts from nothing.
    GetQueueStatus(QS_ALLINPUT);
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT), 0u);
    PostMessageW(a, WM_USER, 0, 0);
    // The high word tells what is waiting and the low word what has come since the last call. The
    // second call therefore still shows the message in the high word only.
    DWORD status = GetQueueStatus(QS_ALLINPUT);
    EXPECT_TRUE(HIWORD(status) & QS_POSTMESSAGE);
    EXPECT_TRUE(LOWORD(status) & QS_POSTMESSAGE);
    status = GetQueueStatus(QS_ALLINPUT);
    EXPECT_TRUE(HIWORD(status) & QS_POSTMESSAGE) << "still there";
    EXPECT_FALSE(LOWORD(status) & QS_POSTMESSAGE) << "no longer new";
    EXPECT_EQ(GetQueueStatus(QS_KEY), 0u) << "only the kinds asked for";
    Pump();
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT), 0u);
}

TEST_F(MessageQueue, PostingStopsAtTheQuota) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    int posted = 0;
    // The bound of 20000 ends the loop even if no quota stops it; the quota does at 10000.
    while (posted < 20000 && PostMessageW(a, WM_USER, 0, 0))
        ++posted;
    EXPECT_EQ(posted, 10000);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    // Recording is off while the 10000 messages are pumped out, as nothing looks at them. The last
    // post then shows that taking messages makes room again.
    Recorder::Get().Enable(false);
    Pump();
    Recorder::Get().Enable(true);
    EXPECT_TRUE(PostMessageW(a, WM_USER, 0, 0));
}

TEST_F(MessageQueue, WaitsEndOnMessagesAndOnKernelObjects) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    // An event that resets itself: the wait it ends also clears it.
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    Pump();
    // Nothing comes: the wait ends by its time-out.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 20, QS_ALLINPUT), WAIT_TIMEOUT);
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT), WAIT_TIMEOUT);
    // A message from another thread ends it with WAIT_OBJECT_0 + count.
    std::thread poster([&] {
        Sleep(20);
        PostMessageW(a, WM_USER, 0, 0);
    });
    // With one handle, WAIT_OBJECT_0 is the event and WAIT_OBJECT_0 + 1 the queue.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, kLongWait, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    poster.join();
    // Input of a kind not asked for does not end it; an object does.
    std::thread setter([&] {
        Sleep(20);
        PostMessageW(a, WM_USER, 0, 0);
        Sleep(20);
        SetEvent(event);
    });
    // The posted message comes first but is no key, so the wait goes on until the event is set
    // some 20 ms later.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, kLongWait, QS_KEY), WAIT_OBJECT_0);
    setter.join();
    // What arrived before the thread last looked does not count as new.
    MSG msg;
    // Both messages posted by the threads are still queued. This look removes neither but marks
    // them as seen, so the next wait times out with a queue that is not empty.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT), WAIT_TIMEOUT);
    // WaitMessage returns at once for something new.
    PostMessageW(a, WM_USER, 0, 0);
    EXPECT_TRUE(WaitMessage());
    Pump();
    // The queue takes one of the 64 places, so at most 63 handles can be given. The count alone
    // must make this fail, as there is a single handle behind the pointer.
    EXPECT_EQ(MsgWaitForMultipleObjects(64, &event, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    CloseHandle(event);
}

TEST_F(MessageQueue, AThreadWithoutWindowsSeesItsQueue) {
    // The pick threads look at their own queue between candidates and stop at a message.
    std::atomic<bool> stopped{false};
    std::atomic<DWORD> id{0};
    std::thread picker([&] {
        MSG msg;
        // Makes the queue before the id is published, so that whoever sees a non-zero id can post
        // to it.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
        id = GetCurrentThreadId();
        const ULONGLONG start = GetTickCount64();
        while (GetTickCount64() - start < kLongWait) {
            if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // PeekMessageW returns non-zero for WM_QUIT as well, unlike GetMessageW, so the
                // message itself has to be compared.
                stopped = msg.message == WM_QUIT;
                return;
            }
            Sleep(1);
        }
    });
    const ULONGLONG start = GetTickCount64();
    while (id == 0 && GetTickCount64() - start < kLongWait)
        Sleep(1);
    // PostQuitMessage reaches only the calling thread, so the quit is posted as a thread message.
    PostThreadMessageW(id, WM_QUIT, 0, 0);
    picker.join();
    EXPECT_TRUE(stopped);
}

} // namespace

// GetMessagePos answers where the cursor was when the message taken last was queued, not
// where it is now: posted messages and input alike.
TEST_F(MessageQueue, GetMessagePosAnswersThePositionOfTheLastMessageTaken) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
    const POINT queuedAt[] = {{100, 200}, {0, 0}, {399, 7}};
    for (const POINT& at : queuedAt) {
        // The pump takes what the move itself causes, so the message is queued with the pointer at
        // rest at this point. The pointer then moves on by (13, 17) before the message is taken:
        // for (100, 200) the answer must be (100, 200), not (113, 217).
        SetCursorPos(at.x, at.y);
        Pump();
        ASSERT_TRUE(PostMessageW(w, WM_USER + 7, 0, 0));
        SetCursorPos(at.x + 13, at.y + 17);
        MSG msg;
        ASSERT_TRUE(GetMessageWithin(&msg, 1000));
        while (msg.message != WM_USER + 7) ASSERT_TRUE(GetMessageWithin(&msg, 1000));
        // Asked before anything else is taken, since the next message taken would replace the
        // position.
        const DWORD pos = GetMessagePos();
        EXPECT_EQ(GET_X_LPARAM(pos), at.x);
        EXPECT_EQ(GET_Y_LPARAM(pos), at.y);
        // Clears what the second move left behind before the next round.
        Pump();
    }

    // Input: the click's own position, after the cursor has gone elsewhere.
    PlatformInjectMouseMove(250, 120, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    // The pointer leaves after the click is injected but before it is taken, so the two possible
    // answers, (250, 120) and (10, 10), differ.
    SetCursorPos(10, 10);
    MSG msg{};
    bool sawDown = false;
    // Stops at the press without dispatching it, so that it is still the last message taken when
    // the position is asked for. Messages before it are dispatched as usual.
    while (!sawDown && GetMessageWithin(&msg, 1000)) {
        sawDown = msg.message == WM_LBUTTONDOWN;
        if (!sawDown) DispatchMessageW(&msg);
    }
    ASSERT_TRUE(sawDown);
    const DWORD pos = GetMessagePos();
    EXPECT_EQ(GET_X_LPARAM(pos), 250);
    EXPECT_EQ(GET_Y_LPARAM(pos), 120);
}
