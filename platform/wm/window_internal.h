// Internal operations that the window-manager core's files share: geometry, sending and
// posting from inside the core, placement, activation, focus, painting bookkeeping and the
// end of windows. Functions marked "lock held" expect UserLock() to be held; all others
// must be called without it (they may run window procedures).
#pragma once

#include <functional>
#include <vector>

#include "platform/user/paint.h"
#include "platform/wm/driver.h"
#include "platform/wm/wm_state.h"

namespace platform::wm {

// SetWindowPos flag of the core's own: the window was minimized, maximized or restored, so
// WM_SIZE is due even when the client size stayed (Windows' SWP_STATECHANGED).
constexpr UINT kSwpStateChanged = 0x8000;

// ---- geometry (lock held) ----
POINT ClientOriginOnScreen(const Window& w);
RECT WindowRectOnScreen(const Window& w);
// The deepest visible window under a screen point, skipping the windows in `exclude` (and
// what lies in them); a disabled child gives its parent, a disabled top-level window null.
Window* WindowFromPointLocked(POINT screen, const std::vector<HWND>& exclude);
// What the driver is told of a window.
NativeWindowState NativeStateLocked(const Window& w);

// ---- Z order (lock held) ----
// Puts hwnd among parent's children: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or
// just below a sibling. Top-level windows without WS_EX_TOPMOST stay below those with it.
void LinkLocked(Window& parent, Window& w, HWND insertAfter);
void UnlinkLocked(Window& parent, HWND hwnd);
// After the top-level window w moved in the Z order: the windows it owns, directly or not,
// that now lie below it go just above it, in their own order, as an owned window is always
// above its owner. Answers the windows moved, topmost first. Nothing is sent to them.
std::vector<HWND> KeepOwnedAboveLocked(Window& desktop, const Window& w);
// Sends WM_PARENTNOTIFY up the chain of parents of a child window (without the lock).
void NotifyParents(HWND child, UINT event, LPARAM lParam);

// The non-client insets (left, top, right, bottom as positive widths) of a window with
// these styles: borders and caption (adjusted by the driver for top-level windows, for the
// window `hwnd` when given), then the window's own scroll bars when asked. Without the lock.
RECT FrameInsets(HWND hwnd, DWORD style, DWORD exStyle, bool topLevel, bool scrollBars = true);

// ---- classes (lock held) ----
// The class a window of `instance` gets for a name or atom: the instance's own, else a
// global one.
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name, HINSTANCE instance);

// ---- messages from inside the core (without the lock) ----
LRESULT SendTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// To a window of another thread, without waiting; on the own thread, at once.
void NotifyTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Runs `task` on the thread, inside its message processing; at once on the own thread. False
// when the thread has no queue.
bool RunOnThread(DWORD threadId, std::function<void()> task);
// Lock held: appends a posted message (no quota check) and wakes the thread.
void PostLocked(Queue& q, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- placement, activation, focus (without the lock) ----
BOOL SetWindowPosInternal(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Makes hwnd (a top-level window of the calling thread, or null) the thread's active window
// with the WM_ACTIVATE state given. Answers the previous one.
HWND ActivateWindow(HWND hwnd, WORD state);
// hwnd stops being active (hidden or destroyed): another top-level window of the thread
// becomes active, its owner first, or none.
void ActivateOtherWindow(HWND leaving);
HWND SetFocusInternal(HWND hwnd);
// hwnd is hidden or going away: when it is the active window another one becomes active,
// and when it holds the focus (or a child does) the focus goes to its parent (a child) or
// nowhere.
void LeaveFocusAndActivation(HWND hwnd);
// Lock held: the top-level windows of a thread, in Z order.
std::vector<HWND> ThreadTopLevelWindowsLocked(DWORD threadId);

// ---- painting bookkeeping (lock held) ----
// Adds to (RDW_INVALIDATE) or removes from (RDW_VALIDATE) the update region of w and, as the
// RDW_*CHILDREN flags and WS_CLIPCHILDREN decide, of its children; `rects` are client
// coordinates of w (null: the whole client area).
void RedrawLocked(Window& w, const std::vector<RECT>* rects, UINT flags);
// Forgets that w needs painting (w leaves its thread or goes away).
void ForgetPaintLocked(Window& w);
// Paints now (RDW_UPDATENOW) or erases now (RDW_ERASENOW) w and the children that need it.
void UpdateNow(HWND hwnd, bool eraseOnly, bool children);

// ---- timers (lock held) ----
void RemoveWindowTimersLocked(HWND hwnd);
// Adds or replaces a system timer of the queue (see Timer::action).
void SetSystemTimerLocked(Queue& q, UINT_PTR id, unsigned long long due, std::function<void()> action);
void KillSystemTimerLocked(Queue& q, UINT_PTR id);

// ---- input (lock held) ----
// MK_* of the input as it stands now.
WPARAM MouseKeyFlagsLocked();
// The pointer is now over `under` (null: none of ours): posts WM_MOUSELEAVE to windows that
// track it and restarts hover timing.
void TrackPointerLocked(HWND under);

// ---- caret ----
// The caret of the calling thread is erased before painting and drawn again after.
void CaretHideForPaint(HWND hwnd);
void CaretShowAfterPaint(HWND hwnd);
// Lock held: the caret of w's thread belongs to w: forget it (w goes away).
void ForgetCaretLocked(Queue& q, HWND hwnd);

// ---- the end of windows ----
// A window whose WM_NCCREATE refused: WM_NCDESTROY, then it is gone.
void AbortCreation(HWND hwnd);
// Takes the thread's windows down without messages (the thread is ending).
void DestroyThreadWindows(DWORD threadId);

// ---- DCs (without the lock) ----
// A DC on the window (the desktop for null) through the GDI floor's hook, or a placeholder
// without one. `clip`: client coordinates that further limit the DC (BeginPaint's update
// region); null for none. Null on failure.
HDC MakeWindowDC(HWND hwnd, DWORD flags, const std::vector<RECT>* clip, HRGN region, bool paint);
// 1 when the DC was made for the window and is now released (own DCs stay), else 0.
int ReleaseWindowDC(HWND hwnd, HDC hdc);
// Releases a window's own DC (the window or its class goes away).
void ReleaseOwnDC(HDC hdc);

} // namespace platform::wm
