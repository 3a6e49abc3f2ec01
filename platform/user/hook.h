// Window hooks of a thread: SetWindowsHookExW for the computer-based-training hook (WH_CBT).
#pragma once

#include "platform/types.h"

PLATFORM_DECLARE_HANDLE(HHOOK);

struct CREATESTRUCTW;

#define WH_CBT 5

// CBT hook codes. The window manager calls the hook with HCBT_CREATEWND and HCBT_ACTIVATE;
// the other codes are given for hook procedures that name them.
#define HCBT_MOVESIZE 0
#define HCBT_MINMAX 1
#define HCBT_QS 2
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4
#define HCBT_ACTIVATE 5
#define HCBT_CLICKSKIPPED 6
#define HCBT_KEYSKIPPED 7
#define HCBT_SYSCOMMAND 8
#define HCBT_SETFOCUS 9

#define ERROR_INVALID_HOOK_FILTER 1426L
#define ERROR_INVALID_HOOK_HANDLE 1404L
#define ERROR_GLOBAL_ONLY_HOOK 1429L

using HOOKPROC = LRESULT(CALLBACK*)(int code, WPARAM wParam, LPARAM lParam);

// HCBT_CREATEWND's lParam; wParam is the new window, which has had no message yet.
struct CBT_CREATEWNDW {
    CREATESTRUCTW* lpcs;
    HWND hwndInsertAfter;
};
using LPCBT_CREATEWNDW = CBT_CREATEWNDW*;

// HCBT_ACTIVATE's lParam; wParam is the window about to be activated.
struct CBTACTIVATESTRUCT {
    BOOL fMouse;     // activated by a mouse click
    HWND hWndActive; // the thread's active window until now
};
using LPCBTACTIVATESTRUCT = CBTACTIVATESTRUCT*;

extern "C" {
// Installs a hook procedure at the head of a thread's WH_CBT chain (dwThreadId: a thread of
// this process; hmod is not used). The procedure runs on that thread. Hooks for all threads
// (dwThreadId 0) are not offered: null with ERROR_GLOBAL_ONLY_HOOK; another hook kind: null
// with ERROR_INVALID_HOOK_FILTER. A thread's hooks go when it ends.
//
// HCBT_CREATEWND comes when a window of the thread exists but has had no message yet: a
// non-zero answer refuses it (CreateWindowExW answers null).
//
// HCBT_ACTIVATE comes before a top-level window of the thread becomes its active window
// (SetActiveWindow, SetForegroundWindow, showing, a click): a non-zero answer keeps the
// activation from happening.
PLATFORM_API HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
// Removes a hook, also from inside its own procedure. FALSE with ERROR_INVALID_HOOK_HANDLE
// for one that is not installed.
PLATFORM_API BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk);
// Passes the call on to the next hook of the chain (the one installed before the hook that
// runs now; outside a hook, before hhk); 0 at its end. hhk may be null inside a hook.
PLATFORM_API LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
}
