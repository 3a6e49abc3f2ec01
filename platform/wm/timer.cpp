// Timers: SetTimer and KillTimer, WM_TIMER when a queue holds nothing else, and the window
// manager's own (system) timers, which run inside the queue's processing.
#include <algorithm>

#include "platform/kernel/error.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Out-of-range periods are adjusted, not refused: SetTimer with 0 gives a timer of
// USER_TIMER_MINIMUM, 10 ms.
UINT ClampElapse(UINT elapse) {
    return std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
}

// Window and id together name a timer, and a null window means a thread timer. System timers are
// passed over, so they may use the same ids. The result points into the queue's list: use it
// before timers are added or removed.
Timer* FindUserTimerLocked(Queue& q, HWND hwnd, UINT_PTR id) {
    for (Timer& t : q.timers)
        if (!t.System() && t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

bool IdInUseLocked(Queue& q, UINT_PTR id) {
    return FindUserTimerLocked(q, nullptr, id) != nullptr;
}

} // namespace

void RemoveWindowTimersLocked(HWND hwnd) {
    Window* w = Find(hwnd);
    // A window that is already gone, or has no queue, has no timers to remove.
    if (!w || !w->queue) return;
    auto& timers = w->queue->timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return !t.System() && t.hwnd == hwnd; }),
                 timers.end());
}

// `due` is a point in time on the Now64 clock, not a period. The old timer of this id goes first,
// so a queue has at most one system timer per id and setting it again moves its due time.
void SetSystemTimerLocked(Queue& q, UINT_PTR id, unsigned long long due, std::function<void()> action) {
    KillSystemTimerLocked(q, id);
    Timer t;
    t.id = id;
    t.due = due;
    t.action = std::move(action);
    q.timers.push_back(std::move(t));
    WakeLocked(q, 0); // a sleeping thread must learn its new time-out
}

void KillSystemTimerLocked(Queue& q, UINT_PTR id) {
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(),
                                  [&](const Timer& t) { return t.System() && t.id == id; }),
                   q.timers.end());
}

// Runs at most one due timer and tells whether it did; the caller must call again for the next.
// The lock is held on entry and on return but not during the action.
bool RunSystemTimersLocked(UserGuard& lock, Queue& q) {
    const unsigned long long now = Now64();
    for (auto it = q.timers.begin(); it != q.timers.end(); ++it) {
        if (!it->System() || it->due > now) continue;
        // Taken out of the entry before erase destroys it.
        std::function<void()> action = std::move(it->action);
        q.timers.erase(it); // an action that wants to run again sets itself anew
        // Actions take the user lock themselves and may change the timer list, so the iterator
        // must not be used after this point.
        lock.unlock();
        action();
        lock.lock();
        return true;
    }
    return false;
}

void NoteDueTimersLocked(Queue& q) {
    const unsigned long long now = Now64();
    for (Timer& t : q.timers) {
        if (t.System() || t.signalled || t.due > now) continue;
        // Marks this expiry as reported, so QS_TIMER is raised once for it. Taking the message or
        // setting the timer again clears the mark.
        t.signalled = true;
        q.changedBits |= QS_TIMER;
    }
}

// WM_TIMER is not stored anywhere: it is made here from the timer that has been due longest among
// those passing the filter. With equal due times the earlier one in the list wins.
bool TakeTimerLocked(Queue& q, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    const unsigned long long now = Now64();
    Timer* best = nullptr;
    for (Timer& t : q.timers) {
        if (t.System() || t.due > now) continue;
        if (!PassesFilter(t.hwnd, WM_TIMER, filter, first, last)) continue;
        if (!best || t.due < best->due) best = &t;
    }
    if (!best) return false;
    msg->hwnd = best->hwnd;
    msg->message = WM_TIMER;
    msg->wParam = best->id;
    msg->lParam = reinterpret_cast<LPARAM>(best->proc);
    msg->time = static_cast<DWORD>(now);
    msg->pt = S().cursorPos;
    // A mere peek changes nothing and finds the same timer again. On removal, a 100 ms timer due
    // at 700 but taken at 1000 is next due at 1100, not at 800.
    if (remove) {
        // The next period starts now: a late timer does not fire twice to catch up.
        best->due = now + best->elapse;
        best->signalled = false;
    }
    return true;
}

DWORD TimerTimeoutLocked(const Queue& q, HWND filter, UINT first, UINT last) {
    const unsigned long long now = Now64();
    unsigned long long best = ~0ull;
    for (const Timer& t : q.timers) {
        // The filter applies to user timers alone. System timers must run whatever messages the
        // thread waits for, so they always shorten the wait.
        if (!t.System() && !PassesFilter(t.hwnd, WM_TIMER, filter, first, last)) continue;
        best = std::min(best, t.due);
    }
    if (best == ~0ull) return INFINITE;
    if (best <= now) return 0;
    // Capped one below INFINITE, so a very distant timer is not taken for having no time limit.
    // With now at 1000 and the nearest due at 1250 the answer is 250.
    return static_cast<DWORD>(std::min<unsigned long long>(best - now, INFINITE - 1));
}

// Window, id and procedure must all belong to one timer that is still set; after KillTimer, or a
// SetTimer with another procedure, the old combination no longer matches.
bool IsTimerProcLocked(const Queue& q, HWND hwnd, UINT_PTR id, TIMERPROC proc) {
    for (const Timer& t : q.timers)
        if (!t.System() && t.hwnd == hwnd && t.id == id && t.proc == proc) return true;
    return false;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    const UINT elapse = ClampElapse(uElapse);
    std::shared_ptr<Queue> own = hWnd ? nullptr : CurrentQueue();
    UserGuard lock(UserLock());
    Queue* q = own.get();
    if (hWnd) {
        Window* w = FindOrFail(hWnd);
        if (!w) return 0;
        if (!w->queue) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        q = w->queue.get();
    }
    UINT_PTR id = nIDEvent;
    // Without a window, id 0 asks for a new timer, so nothing is looked up. With a window, 0 is an
    // id like any other.
    Timer* t = (hWnd || id != 0) ? FindUserTimerLocked(*q, hWnd, id) : nullptr;
    if (!t) {
        if (!hWnd) {
            // A thread timer gets a new id unless an existing one is being set again.
            id = S().nextTimerId;
            // Skips 0, which would mean failure to the caller, and ids this queue already uses for
            // thread timers. An id the caller passed that matched no timer is dropped in favour of
            // the new one.
            while (id == 0 || IdInUseLocked(*q, id))
                ++id;
            S().nextTimerId = id + 1;
        }
        q->timers.push_back(Timer{});
        // Taken after the insertion, since adding to the list may move its entries.
        t = &q->timers.back();
        t->hwnd = hWnd;
        t->id = id;
    }
    t->elapse = elapse;
    t->proc = lpTimerFunc;
    t->due = Now64() + elapse;
    t->signalled = false;
    WakeLocked(*q, 0); // a sleeping thread must learn its new time-out
    // A window timer with id 0 answers 1, because 0 means failure. The timer itself keeps 0, and
    // that is the value WM_TIMER carries and KillTimer needs.
    return id != 0 ? id : 1;
}

PLATFORM_API BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    std::shared_ptr<Queue> own = hWnd ? nullptr : CurrentQueue();
    UserGuard lock(UserLock());
    Queue* q = own.get();
    if (hWnd) {
        Window* w = FindOrFail(hWnd);
        if (!w || !w->queue) return FALSE;
        q = w->queue.get();
    }
    auto& timers = q->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // Thread timers match with a null window and the id SetTimer returned. A window manager
        // timer with the same id is never removed from here.
        if (!it->System() && it->hwnd == hWnd && it->id == uIDEvent) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}
}
