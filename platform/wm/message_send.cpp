// Sent messages: within a thread a direct call; across threads a record in the target's
// queue that the sender waits on, running (only) the messages sent to it meanwhile.
#include <chrono>

#include "platform/kernel/error.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/thread.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

// Delivers messages on the thread that owns the window. Send calls the procedure directly when
// that is the caller's thread; otherwise SendAcross puts a shared record in the target's queue and
// loops until the record is marked replied, running its own incoming records in between. On the
// receiving side ReplyGuard or ReplyMessage writes the answer and wakes the sender. UserLock
// guards queues and records, but it is released around procedures and tasks, since these may send
// messages themselves.
LRESULT CallProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return 0;
        proc = w->proc;
    }
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

namespace {

// Answers the sender even when the procedure throws, so that it never waits forever.
struct ReplyGuard {
    Queue& q;
    std::shared_ptr<SentMessage> message;
    LRESULT result = 0;
    // Runs after the procedure or task has returned or thrown. An answer already given by
    // ReplyMessage stands: after ReplyMessage(5), a procedure that returns 9 still leaves 5 for
    // the sender.
    ~ReplyGuard() {
        q.receiving.pop_back();
        UserGuard lock(UserLock());
        if (!message->replied) {
            message->replied = true;
            message->result = result;
            if (message->sender) WakeLocked(*message->sender, 0);
        }
    }
};

void RunReceived(Queue& q, const std::shared_ptr<SentMessage>& m) {
    q.receiving.push_back(ReceiveFrame{m});
    ReplyGuard guard{q, m};
    if (m->task) {
        m->task();
        return;
    }
    bool ours = false;
    {
        UserGuard lock(UserLock());
        // The window may have been destroyed since the message was queued; the answer is then the
        // guard's initial 0.
        Window* w = Find(m->hwnd);
        ours = w && w->threadId == q.threadId;
    }
    if (ours) guard.result = CallProcedure(m->hwnd, m->message, m->wParam, m->lParam);
}

// Lock held on entry and return.
bool RunOneIncomingLocked(UserGuard& lock, Queue& q) {
    if (q.incoming.empty()) return false;
    std::shared_ptr<SentMessage> m = q.incoming.front();
    // Taken off before it runs: the procedure may itself send and come back here, and must not
    // meet the same record again.
    q.incoming.pop_front();
    lock.unlock();
    RunReceived(q, m);
    lock.lock();
    return true;
}

// The send across threads, with the lock held on entry (released on return). `ok` tells a
// real answer from a failure or a time-out.
LRESULT SendAcross(UserGuard& lock, const std::shared_ptr<Queue>& me, Queue& target, HWND hwnd, UINT message,
                   WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout, bool* ok) {
    auto m = std::make_shared<SentMessage>();
    m->hwnd = hwnd;
    m->message = message;
    m->wParam = wParam;
    m->lParam = lParam;
    m->sender = me;
    m->waits = true;
    target.incoming.push_back(m);
    WakeLocked(target, QS_SENDMESSAGE);
    const unsigned long long start = Now64();
    for (;;) {
        if (m->replied) {
            *ok = true;
            return m->result;
        }
        // Two threads that send to each other would wait forever if neither ran the other's
        // message. After each one the loop starts over, because the answer may have come while the
        // lock was released. SMTO_BLOCK gives this up.
        if (!(flags & SMTO_BLOCK) && RunOneIncomingLocked(lock, *me)) continue;
        DWORD wait = INFINITE;
        if (timeout != INFINITE) {
            const unsigned long long spent = Now64() - start;
            // With a timeout of 200, 150 spent leaves a wait of 50; at 200 or more the send fails.
            // Without SMTO_BLOCK the time is looked at only once nothing incoming is left to run,
            // so the call can last longer.
            if (spent >= timeout) {
                m->sender.reset(); // whatever it answers later goes nowhere
                SetLastError(ERROR_TIMEOUT);
                *ok = false;
                return 0;
            }
            wait = static_cast<DWORD>(timeout - spent);
        }
        WaitLocked(lock, *me, wait, false);
    }
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout, bool* ok) {
    std::shared_ptr<Queue> me = CurrentQueue();
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hwnd);
    if (!w) {
        *ok = false;
        return 0;
    }
    *ok = true;
    if (IsDesktop(hwnd)) return 0;
    if (w->threadId == me->threadId) {
        WNDPROC proc = w->proc;
        lock.unlock();
        return proc ? proc(hwnd, message, wParam, lParam) : 0;
    }
    // A shared_ptr of its own keeps the queue alive through the wait, even if the window goes away
    // meanwhile.
    std::shared_ptr<Queue> target = w->queue;
    if (!target || !target->alive) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        *ok = false;
        return 0;
    }
    return SendAcross(lock, me, *target, hwnd, message, wParam, lParam, flags, timeout, ok);
}

// Queues a notify message or a task for another thread; lock held.
bool QueueNoWait(Queue& target, std::shared_ptr<SentMessage> m) {
    if (!target.alive) return false;
    target.incoming.push_back(std::move(m));
    WakeLocked(target, QS_SENDMESSAGE);
    return true;
}

} // namespace

// Also runs the records that arrive while earlier ones run. The lock is dropped for each, so a
// Window pointer found before the call has to be looked up again after it.
bool RunIncomingLocked(UserGuard& lock, Queue& q) {
    bool any = false;
    while (RunOneIncomingLocked(lock, q))
        any = true;
    return any;
}

LRESULT SendTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    bool ok;
    return Send(hwnd, message, wParam, lParam, SMTO_NORMAL, INFINITE, &ok);
}

void NotifyTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SendNotifyMessageW(hwnd, message, wParam, lParam);
}

// On the calling thread the task has finished when this returns; for another thread true means
// only that it was queued. False means the thread has no queue, or one that is no longer alive.
bool RunOnThread(DWORD threadId, std::function<void()> task) {
    if (threadId == GetCurrentThreadId()) {
        task();
        return true;
    }
    auto m = std::make_shared<SentMessage>();
    m->task = std::move(task);
    UserGuard lock(UserLock());
    Queue* q = QueueOfThread(threadId);
    return q && QueueNoWait(*q, std::move(m));
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    bool ok;
    return Send(hWnd, Msg, wParam, lParam, SMTO_NORMAL, INFINITE, &ok);
}

PLATFORM_API LRESULT WINAPI SendMessageTimeoutW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam,
                                                UINT fuFlags, UINT uTimeout, PDWORD_PTR lpdwResult) {
    bool ok;
    const LRESULT result = Send(hWnd, Msg, wParam, lParam, fuFlags, uTimeout, &ok);
    // A failed send stores 0, so only the return value tells it from a procedure that answered 0.
    if (lpdwResult) *lpdwResult = ok ? static_cast<DWORD_PTR>(result) : 0;
    return ok ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI SendNotifyMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    const DWORD me = GetCurrentThreadId();
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    if (IsDesktop(hWnd)) return TRUE;
    if (w->threadId == me) {
        WNDPROC proc = w->proc;
        lock.unlock();
        if (proc) proc(hWnd, Msg, wParam, lParam);
        return TRUE;
    }
    auto m = std::make_shared<SentMessage>();
    m->hwnd = hWnd;
    m->message = Msg;
    m->wParam = wParam;
    m->lParam = lParam;
    if (!w->queue || !QueueNoWait(*w->queue, std::move(m))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

PLATFORM_API BOOL WINAPI InSendMessage() {
    std::shared_ptr<Queue> q = CurrentQueue();
    // receiving is touched only by its own thread: no lock.
    if (q->receiving.empty()) return FALSE;
    const auto& m = q->receiving.back().message;
    // Tests waits, not sender: a time-out clears sender under the lock, while waits stays as it
    // was queued and can be read without it.
    return m && m->waits ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI ReplyMessage(LRESULT lResult) {
    std::shared_ptr<Queue> q = CurrentQueue();
    if (q->receiving.empty()) return FALSE;
    std::shared_ptr<SentMessage> m = q->receiving.back().message;
    UserGuard lock(UserLock());
    // Nobody to answer: a task, a notify message, a second reply, or a sender that timed out.
    if (!m || m->task || m->replied || !m->sender) return FALSE;
    m->replied = true;
    m->result = lResult;
    WakeLocked(*m->sender, 0);
    return TRUE;
}
}
