// Posted messages: to a window's thread, to a thread, and the quit request.
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// As on Windows: a queue holds at most this many posted messages, so a runaway poster
// cannot take all memory.
constexpr std::size_t kPostQuota = 10000;

bool PostChecked(Queue& q, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!q.alive) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return false;
    }
    if (q.posted.size() >= kPostQuota) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return false;
    }
    PostLocked(q, hwnd, message, wParam, lParam);
    return true;
}

} // namespace

void PostLocked(Queue& q, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    q.posted.push_back(PostedMessage{hwnd, message, wParam, lParam, Now32(), S().cursorPos});
    WakeLocked(q, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!hWnd) return PostThreadMessageW(GetCurrentThreadId(), Msg, wParam, lParam);
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    if (IsDesktop(hWnd)) return TRUE; // the desktop takes messages and does nothing with them
    if (!w->queue) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return PostChecked(*w->queue, hWnd, Msg, wParam, lParam) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (idThread == GetCurrentThreadId()) CurrentQueue(); // the caller's own queue may be new
    UserGuard lock(UserLock());
    Queue* q = QueueOfThread(idThread);
    if (!q) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostChecked(*q, nullptr, Msg, wParam, lParam) ? TRUE : FALSE;
}

PLATFORM_API void WINAPI PostQuitMessage(int nExitCode) {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    q->quit = true;
    q->quitCode = nExitCode;
    WakeLocked(*q, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}
}
