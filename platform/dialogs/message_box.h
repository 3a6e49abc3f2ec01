// Message boxes: MessageBoxW with its button sets, icons and default buttons, and the test
// hook that answers message boxes without showing them.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/types.h"

// Button sets.
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
// Icons.
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
// The button that has the focus (and answers Enter) at first.
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
// Modality and placement.
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L
#define MB_MODEMASK 0x00003000L

// The test hook: called with every message box's arguments before it is shown. A non-zero
// answer (IDOK, IDYES, ...) is returned by MessageBoxW at once and nothing is shown; 0 lets
// the box appear. `context` is the value given to PlatformSetMessageBoxHook. The hook may be
// called on any thread that shows a message box.
using PLATFORM_MESSAGEBOXHOOK = int(CALLBACK*)(void* context, HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption,
                                               UINT uType);

extern "C" {
// A modal box over hWnd (which is disabled while it runs; null: no owner) with the text
// (wrapped to at most 5/8 of the screen width), the caption ("错误" when null), the icon and
// the buttons of uType: "确定", "取消", "是(&Y)", "否(&N)", "重试(&R)", "中止(&A)", "忽略(&I)" (ids
// IDOK, IDCANCEL, IDYES, IDNO, IDRETRY, IDABORT, IDIGNORE; the text is item 0xFFFF). Enter
// presses the focused button; Escape and the close box answer IDCANCEL where there is a
// Cancel button, IDOK in a box with OK alone, and do nothing otherwise; the letters Y, N, R,
// A and I press their buttons. It runs its own message loop on the calling thread, so any
// thread may show one. Answers the button pressed; 0 when hWnd is not a window or the box
// cannot be made, or when WM_QUIT ended it (WM_QUIT is posted again).
PLATFORM_API int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);

// Installs the test hook for the whole process (null removes it); answers nothing.
PLATFORM_API void WINAPI PlatformSetMessageBoxHook(PLATFORM_MESSAGEBOXHOOK hook, void* context);
}
