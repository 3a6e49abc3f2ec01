// TranslateMessage (keys to characters) and DispatchMessageW.
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/kernel/timing.h"
#include "platform/user/input.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// The character a key types on a US keyboard, from the thread's key states; used when the
// display did not say what the key typed (injected keys, keys made by the program).
WCHAR LayoutCharacter(UINT vk, const BYTE* keys) {
    const bool shift = (keys[VK_SHIFT] & 0x80) != 0;
    const bool ctrl = (keys[VK_CONTROL] & 0x80) != 0;
    const bool alt = (keys[VK_MENU] & 0x80) != 0;
    const bool caps = (keys[VK_CAPITAL] & 0x01) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl && !alt) return static_cast<WCHAR>(vk - 'A' + 1); // Ctrl+C is 3
        return static_cast<WCHAR>(shift != caps ? vk : vk + 32);
    }
    if (ctrl && !alt) {
        if (vk == VK_BACK) return 0x7F;
        if (vk == VK_RETURN) return 0x0A;
    }
    static const wchar_t kShiftedDigits[] = L")!@#$%^&*(";
    if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<WCHAR>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<WCHAR>('0' + (vk - VK_NUMPAD0));
    struct Pair {
        UINT vk;
        wchar_t plain, shifted;
    };
    static const Pair kKeys[] = {
        {VK_SPACE, L' ', L' '},       {VK_RETURN, L'\r', L'\r'},    {VK_ESCAPE, 0x1B, 0x1B},
        {VK_BACK, 0x08, 0x08},        {VK_TAB, L'\t', L'\t'},       {VK_MULTIPLY, L'*', L'*'},
        {VK_ADD, L'+', L'+'},         {VK_SUBTRACT, L'-', L'-'},    {VK_DECIMAL, L'.', L'.'},
        {VK_DIVIDE, L'/', L'/'},      {VK_OEM_1, L';', L':'},       {VK_OEM_PLUS, L'=', L'+'},
        {VK_OEM_COMMA, L',', L'<'},   {VK_OEM_MINUS, L'-', L'_'},   {VK_OEM_PERIOD, L'.', L'>'},
        {VK_OEM_2, L'/', L'?'},       {VK_OEM_3, L'`', L'~'},       {VK_OEM_4, L'[', L'{'},
        {VK_OEM_5, L'\\', L'|'},      {VK_OEM_6, L']', L'}'},       {VK_OEM_7, L'\'', L'"'},
    };
    for (const Pair& p : kKeys)
        if (p.vk == vk) return shift ? p.shifted : p.plain;
    return 0;
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg) return FALSE;
    const UINT m = lpMsg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return m == WM_KEYUP || m == WM_SYSKEYUP;
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    WCHAR ch;
    if (q->lastKeyVk == lpMsg->wParam && q->lastKeyData == lpMsg->lParam && q->lastKeyChar != 0)
        ch = q->lastKeyChar;
    else
        ch = LayoutCharacter(static_cast<UINT>(lpMsg->wParam), q->keys);
    if (ch == 0) return TRUE;
    // The character comes next, before anything posted meanwhile, as typing expects.
    q->posted.push_front(PostedMessage{lpMsg->hwnd, static_cast<UINT>(m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR),
                                       static_cast<WPARAM>(ch), lpMsg->lParam, lpMsg->time, lpMsg->pt});
    WakeLocked(*q, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
    return TRUE;
}

PLATFORM_API LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        // Only a callback that a timer of this thread was set with is called: the lParam of
        // a posted WM_TIMER is otherwise any number at all.
        auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        std::shared_ptr<Queue> q = CurrentQueue();
        {
            UserGuard lock(UserLock());
            if (!IsTimerProcLocked(*q, lpMsg->hwnd, lpMsg->wParam, proc)) return 0;
        }
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    if (!lpMsg->hwnd) return 0;
    WNDPROC proc;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(lpMsg->hwnd);
        if (!w) return 0;
        if (w->threadId != GetCurrentThreadId()) {
            SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
            return 0;
        }
        proc = w->proc;
    }
    return proc ? proc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam) : 0;
}
}
