// The window manager's process-wide state, its one lock, and the helpers every part of the
// core uses: window lookup, the calling thread's queue, waking and waiting. Internal.
//
// Locking. One mutex (UserLock) guards every window, class, queue and input-state record.
// It is never held while a window procedure, a hook, a driver operation or any other
// outside code runs: the core copies what it needs, unlocks, calls, and locks again, then
// looks the window up anew (it may be gone). This is what lets procedures call any API and
// lets two threads send to each other.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/kernel/sync.h"
#include "platform/wm/message_queue.h"
#include "platform/wm/window_object.h"

namespace platform::wm {

using UserGuard = std::unique_lock<std::mutex>;
std::mutex& UserLock();

struct State {
    std::unordered_map<UINT_PTR, std::shared_ptr<Window>> windows;
    UINT_PTR nextHandle = 0x10020;
    HWND desktop = nullptr;
    HWND messageRoot = nullptr; // the hidden parent of message-only windows (HWND_MESSAGE)

    std::vector<std::shared_ptr<WindowClass>> classes;
    std::unordered_map<DWORD, std::shared_ptr<Queue>> queues;

    // Global input state.
    HWND capture = nullptr;
    HWND foreground = nullptr;
    DWORD foregroundThread = 0;
    POINT cursorPos{};
    BYTE asyncKeys[256] = {}; // bit 0x80 down, bit 0x01 pressed since the last GetAsyncKeyState
    HCURSOR cursor = nullptr;
    HWND pointerWindow = nullptr; // the window the last mouse input went to

    UINT_PTR nextTimerId = 0x7F00; // ids of timers without a window
};

// Never destroyed: threads may still end (and tidy their windows) during process exit.
State& S();

// ---- lookup (lock held) ----
Window* Find(HWND hwnd);
std::shared_ptr<Window> FindShared(HWND hwnd);
// Find() that sets ERROR_INVALID_WINDOW_HANDLE when it fails; the desktop counts as a window.
Window* FindOrFail(HWND hwnd);
Window* Desktop();
bool IsDesktop(HWND hwnd);
// The hidden window that message-only windows are children of; never shown, owned by no thread.
Window* MessageRoot();
bool IsMessageRoot(HWND hwnd);
// The window's parent, or null for the desktop and for top-level windows' parent chain end.
Window* ParentOf(const Window& w);
// True for a top-level window (its parent is the desktop).
bool IsTopLevel(const Window& w);
// The top-level (or message-only) window that holds w (w itself for such a window).
Window* RootOf(Window* w);
bool IsDescendant(HWND ancestor, HWND hwnd);
// WS_VISIBLE on w and every ancestor.
bool IsVisibleLocked(const Window& w);

// ---- queues ----
// The calling thread's queue, made on first use. Never null.
std::shared_ptr<Queue> CurrentQueue();
// Lock held: the queue of a thread, or null.
Queue* QueueOfThread(DWORD threadId);
// Lock held: records that `bits` arrived and wakes the queue's thread if it waits.
void WakeLocked(Queue& q, DWORD bits);
// Lock held on entry and on return; released while waiting up to `timeout` ms for the
// queue's wake-up, through the driver (so display events are read) or not.
void WaitLocked(UserGuard& lock, Queue& q, DWORD timeout, bool throughDriver);
// Waits up to `timeout` ms for `fd` to become readable (the default driver wait).
void PollDescriptor(int fd, DWORD timeout);

// GetTickCount64 of the kernel, for timers.
unsigned long long Now64();
DWORD Now32();

} // namespace platform::wm
