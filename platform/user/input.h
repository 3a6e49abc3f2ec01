// Input: virtual-key codes, mouse key-state flags, keyboard focus, activation, mouse
// capture, key states, mouse tracking (hover and leave), cursors and the caret.
//
// Focus and the active window are kept per thread, as on Windows; the foreground window is
// the active window of the thread that gets the keyboard. Mouse input goes to the window
// under the pointer (or to the capture window), keyboard input to the focus window of the
// foreground thread.
#pragma once

#include "platform/types.h"

// Virtual-key codes.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// '0'..'9' and 'A'..'Z' are their own codes.
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_PROCESSKEY 0xE5

// Key-state flags of mouse messages (wParam).
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040

// TrackMouseEvent.
#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

struct TRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

// System cursors (LoadCursorW with a null instance).
#define IDC_ARROW (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32512)))
#define IDC_IBEAM (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32513)))
#define IDC_WAIT (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32514)))
#define IDC_CROSS (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32515)))
#define IDC_UPARROW (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32516)))
#define IDC_SIZENWSE (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32642)))
#define IDC_SIZENESW (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32643)))
#define IDC_SIZEWE (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32644)))
#define IDC_SIZENS (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32645)))
#define IDC_SIZEALL (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32646)))
#define IDC_NO (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32648)))
#define IDC_HAND (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32649)))
#define IDC_APPSTARTING (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32650)))
#define IDC_HELP (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(32651)))

extern "C" {
// ---- focus and activation ----
// Only to a window of the calling thread (else null with ERROR_ACCESS_DENIED); activates its
// root window first when that is not the active window. Sends WM_KILLFOCUS to the old focus
// window, then WM_SETFOCUS to the new one. Null removes the focus. Answers the old focus.
PLATFORM_API HWND WINAPI SetFocus(HWND hWnd);
PLATFORM_API HWND WINAPI GetFocus();
// Deactivates the thread's active window (WM_NCACTIVATE FALSE, WM_ACTIVATE WA_INACTIVE),
// brings the new one to the top, then WM_NCACTIVATE TRUE and WM_ACTIVATE WA_ACTIVE, whose
// default handling gives it the focus. WM_ACTIVATEAPP goes to the top-level windows of the
// threads that lose and gain the foreground.
PLATFORM_API HWND WINAPI SetActiveWindow(HWND hWnd);
PLATFORM_API HWND WINAPI GetActiveWindow();
// Activates the window in its own thread (later, for another thread) and makes it the
// window that receives the keyboard.
PLATFORM_API BOOL WINAPI SetForegroundWindow(HWND hWnd);
PLATFORM_API HWND WINAPI GetForegroundWindow();

// ---- capture ----
// All mouse input goes to the capture window, as client input. The window losing the capture
// gets WM_CAPTURECHANGED with the new one in lParam.
PLATFORM_API HWND WINAPI SetCapture(HWND hWnd);
PLATFORM_API BOOL WINAPI ReleaseCapture();
// The capture window when it belongs to the calling thread.
PLATFORM_API HWND WINAPI GetCapture();

// ---- key states ----
// As of the last input message the calling thread took from its queue: high bit (negative
// answer) while down, low bit toggled by each press.
PLATFORM_API SHORT WINAPI GetKeyState(int nVirtKey);
// As the input stands now: high bit while down, low bit when pressed since the last call.
PLATFORM_API SHORT WINAPI GetAsyncKeyState(int vKey);

// WM_MOUSELEAVE when the pointer leaves the window (or at once when it is not over it),
// WM_MOUSEHOVER when it rests in it for the hover time; each notice ends its tracking.
PLATFORM_API BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);

// ---- cursors ----
// System cursors only (hInstance null, an IDC_ value); the same handle every time.
PLATFORM_API HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName);
// Answers the previous cursor; null hides the pointer.
PLATFORM_API HCURSOR WINAPI SetCursor(HCURSOR hCursor);
PLATFORM_API HCURSOR WINAPI GetCursor();
// System cursors are shared and never destroyed (TRUE, nothing done).
PLATFORM_API BOOL WINAPI DestroyCursor(HCURSOR hCursor);
PLATFORM_API BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
PLATFORM_API BOOL WINAPI SetCursorPos(int X, int Y);

// ---- caret (one per thread) ----
// The caret starts hidden: ShowCaret once to see it. hBitmap null is a solid caret.
PLATFORM_API BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
PLATFORM_API BOOL WINAPI DestroyCaret();
// Client coordinates of the caret's window.
PLATFORM_API BOOL WINAPI SetCaretPos(int X, int Y);
PLATFORM_API BOOL WINAPI GetCaretPos(LPPOINT lpPoint);
// Hiding counts: as many ShowCaret as HideCaret calls show it again. hWnd null or the
// caret's window.
PLATFORM_API BOOL WINAPI ShowCaret(HWND hWnd);
PLATFORM_API BOOL WINAPI HideCaret(HWND hWnd);
PLATFORM_API UINT WINAPI GetCaretBlinkTime();
PLATFORM_API UINT WINAPI GetDoubleClickTime();
}
