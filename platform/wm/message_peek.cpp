// Taking messages out of the calling thread's queue and waiting for them: GetMessageW,
// PeekMessageW, WaitMessage, MsgWaitForMultipleObjects, GetQueueStatus and GetMessagePos.
//
// One look at the queue (PeekLocked) goes in this order:
//   1. messages sent by other threads are run (each releases the lock);
//   2. the first posted message that passes the filter;
//   3. the first input record that passes it (hit tests and activation may run procedures);
//   4. WM_QUIT, whatever the filter, once nothing posted or input is before it;
//   5. WM_PAINT for a window that needs painting (never removed: validating removes it);
//   6. the window manager's own timers run, then WM_TIMER for a due timer.
#include <algorithm>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/sync.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));

void Fill(MSG* msg, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT pt) {
    msg->hwnd = hwnd;
    msg->message = message;
    msg->wParam = wParam;
    msg->lParam = lParam;
    msg->time = time;
    msg->pt = pt;
}

// The kinds of messages now waiting (lock held).
DWORD CurrentBitsLocked(Queue& q) {
    DWORD bits = InputBitsLocked(q);
    if (!q.posted.empty() || q.quit) bits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    if (!q.incoming.empty()) bits |= QS_SENDMESSAGE;
    if (FindPaintWindowLocked(q, nullptr)) bits |= QS_PAINT;
    const unsigned long long now = Now64();
    for (const Timer& t : q.timers)
        if (!t.System() && t.due <= now) bits |= QS_TIMER;
    return bits;
}

bool ValidFilterWindow(HWND hwnd) {
    if (!hwnd || hwnd == kThreadMessagesOnly) return true;
    UserGuard lock(UserLock());
    return FindOrFail(hwnd) != nullptr;
}

} // namespace

bool PassesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last) {
    if (filter == kThreadMessagesOnly) {
        if (hwnd) return false;
    } else if (filter && hwnd != filter && !IsDescendant(filter, hwnd)) {
        return false;
    }
    if (first == 0 && last == 0) return true;
    if (first <= last) return message >= first && message <= last;
    return message >= first || message <= last; // an inverted range leaves out its middle
}

bool PeekLocked(UserGuard& lock, Queue& q, MSG* msg, HWND filter, UINT first, UINT last, UINT flags) {
    const bool remove = (flags & PM_REMOVE) != 0;
    for (;;) {
        RunIncomingLocked(lock, q);
        q.changedBits = 0;

        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!PassesFilter(it->hwnd, it->message, filter, first, last)) continue;
            Fill(msg, it->hwnd, it->message, it->wParam, it->lParam, it->time, it->pt);
            if (remove) q.posted.erase(it);
            return true;
        }

        switch (TakeInputLocked(lock, q, msg, filter, first, last, remove)) {
        case InputOutcome::Message:
            return true;
        case InputOutcome::Retry:
            continue;
        case InputOutcome::None:
            break;
        }
        if (!q.incoming.empty()) continue; // sent while input was being looked at

        if (q.quit) {
            Fill(msg, nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, Now32(), S().cursorPos);
            if (remove) q.quit = false;
            return true;
        }

        if (HWND paint = FindPaintWindowLocked(q, filter)) {
            if (PassesFilter(paint, WM_PAINT, filter, first, last)) {
                Fill(msg, paint, WM_PAINT, 0, 0, Now32(), S().cursorPos);
                return true;
            }
        }

        if (RunSystemTimersLocked(lock, q)) continue;
        return TakeTimerLocked(q, msg, filter, first, last, remove);
    }
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                                      UINT wRemoveMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!ValidFilterWindow(hWnd)) return FALSE;
    std::shared_ptr<Queue> q = CurrentQueue();
    ActiveDriver().PumpEvents();
    UserGuard lock(UserLock());
    if (!PeekLocked(lock, *q, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg)) return FALSE;
    q->lastMessagePos = lpMsg->pt;
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (!ValidFilterWindow(hWnd)) return -1;
    std::shared_ptr<Queue> q = CurrentQueue();
    Driver& driver = ActiveDriver();
    driver.PumpEvents();
    UserGuard lock(UserLock());
    for (;;) {
        if (PeekLocked(lock, *q, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
            q->lastMessagePos = lpMsg->pt;
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        }
        // Still under the lock that saw the queue empty: anything queued from now on wakes us.
        WaitLocked(lock, *q, TimerTimeoutLocked(*q, hWnd, wMsgFilterMin, wMsgFilterMax), true);
    }
}

PLATFORM_API BOOL WINAPI WaitMessage() {
    std::shared_ptr<Queue> q = CurrentQueue();
    ActiveDriver().PumpEvents();
    UserGuard lock(UserLock());
    for (;;) {
        if (RunIncomingLocked(lock, *q)) return TRUE;
        if (RunSystemTimersLocked(lock, *q)) continue;
        NoteDueTimersLocked(*q);
        if (q->changedBits & QS_ALLINPUT) return TRUE;
        WaitLocked(lock, *q, TimerTimeoutLocked(*q, nullptr, 0, 0), true);
    }
}

PLATFORM_API DWORD WINAPI MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll,
                                                    DWORD dwMilliseconds, DWORD dwWakeMask) {
    if (nCount >= MAXIMUM_WAIT_OBJECTS || (nCount > 0 && !pHandles) || fWaitAll) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::shared_ptr<Queue> q = CurrentQueue();
    Driver& driver = ActiveDriver();
    const unsigned long long start = Now64();
    std::vector<HANDLE> handles(pHandles, pHandles + nCount);
    if (nCount > 0) {
        UserGuard lock(UserLock());
        if (!q->wakeEvent) {
            lock.unlock();
            HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
            lock.lock();
            if (!q->wakeEvent)
                q->wakeEvent = event;
            else
                CloseHandle(event);
        }
        handles.push_back(q->wakeEvent);
    }
    driver.PumpEvents();
    UserGuard lock(UserLock());
    for (;;) {
        if (RunSystemTimersLocked(lock, *q)) continue;
        NoteDueTimersLocked(*q);
        if (q->changedBits & dwWakeMask) return WAIT_OBJECT_0 + nCount;
        DWORD wait = TimerTimeoutLocked(*q, nullptr, 0, 0);
        if (dwMilliseconds != INFINITE) {
            const unsigned long long spent = Now64() - start;
            if (spent >= dwMilliseconds) {
                // Kernel objects may have been signalled meanwhile: one last look.
                if (nCount > 0) {
                    lock.unlock();
                    const DWORD r = WaitForMultipleObjects(nCount, handles.data(), FALSE, 0);
                    lock.lock();
                    if (r < WAIT_OBJECT_0 + nCount || r == WAIT_FAILED) return r;
                }
                return WAIT_TIMEOUT;
            }
            wait = std::min<DWORD>(wait, static_cast<DWORD>(dwMilliseconds - spent));
        }
        if (nCount == 0) {
            WaitLocked(lock, *q, wait, true);
            continue;
        }
        // Kernel objects cannot be polled with a descriptor: the queue signals an event of
        // its own instead. A display that delivers events outside that wait is looked at
        // every 10 ms.
        if (driver.HasEventSource()) wait = std::min<DWORD>(wait, 10);
        q->waitingEvent = true;
        lock.unlock();
        const DWORD r = WaitForMultipleObjects(nCount + 1, handles.data(), FALSE, wait);
        if (driver.HasEventSource()) driver.PumpEvents();
        lock.lock();
        q->waitingEvent = false;
        if (r == WAIT_FAILED) return WAIT_FAILED;
        if (r < WAIT_OBJECT_0 + nCount) return r;
    }
}

PLATFORM_API DWORD WINAPI GetQueueStatus(UINT flags) {
    std::shared_ptr<Queue> q = CurrentQueue();
    ActiveDriver().PumpEvents();
    UserGuard lock(UserLock());
    NoteDueTimersLocked(*q);
    const DWORD current = CurrentBitsLocked(*q) & flags;
    const DWORD changed = q->changedBits & current;
    q->changedBits = 0;
    return MAKELONG(changed, current);
}

PLATFORM_API DWORD WINAPI GetMessagePos() {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    const POINT pt = q->lastMessagePos;
    return MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}
}
