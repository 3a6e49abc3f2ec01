// Internal pieces of the message machinery that its files share: calling procedures,
// running sent messages, taking input and generated messages out of a queue.
#pragma once

#include <memory>

#include "platform/wm/wm_state.h"

namespace platform::wm {

// Calls the window's current procedure on the calling thread (without the lock); 0 with
// ERROR_INVALID_WINDOW_HANDLE for a window that is gone.
LRESULT CallProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Lock held on entry and return: runs every message other threads sent to this thread
// (releasing the lock around each). Answers whether any ran.
bool RunIncomingLocked(UserGuard& lock, Queue& q);

// True when a message for `hwnd` numbered `message` passes a GetMessage filter (lock held).
bool PassesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last);

// Lock held on entry and return. Looks at the queue once, in GetMessage's order, and
// answers whether a message was found (and taken, with PM_REMOVE).
bool PeekLocked(UserGuard& lock, Queue& q, MSG* msg, HWND filter, UINT first, UINT last, UINT flags);

// Outcome of looking at the input part of the queue.
enum class InputOutcome { None, Message, Retry };
// Lock held on entry and return; may release it to run procedures (hit tests, activation).
InputOutcome TakeInputLocked(UserGuard& lock, Queue& q, MSG* msg, HWND filter, UINT first, UINT last,
                             bool remove);
// QS_* bits of the input records waiting (lock held).
DWORD InputBitsLocked(const Queue& q);

// Lock held: a window of the queue's thread that needs painting and passes the filter,
// parents before children, top-level windows in Z order; null when none.
HWND FindPaintWindowLocked(Queue& q, HWND filter);

// Lock held on entry and return: runs the due system timers (releasing the lock around
// each); answers whether any ran.
bool RunSystemTimersLocked(UserGuard& lock, Queue& q);
// Lock held: a due user timer that passes the filter, as a WM_TIMER message; with `remove`
// the timer is set for its next period.
bool TakeTimerLocked(Queue& q, MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Lock held: marks due timers as arrived (QS_TIMER) once per period.
void NoteDueTimersLocked(Queue& q);
// Lock held: ms until the next timer that the filter lets through is due.
DWORD TimerTimeoutLocked(const Queue& q, HWND filter, UINT first, UINT last);
// Lock held: the TIMERPROC of the calling thread's timer, when `proc` is one.
bool IsTimerProcLocked(const Queue& q, HWND hwnd, UINT_PTR id, TIMERPROC proc);

} // namespace platform::wm
