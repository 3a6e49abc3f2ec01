// Windows: classes, creation and destruction, the window tree, placement, showing, window
// data (styles, ids, extra bytes, text, properties) and the default window procedure.
//
// Index: error codes - procedure and records - styles - placement and show constants -
// window data indexes - tree and hit-test codes - functions.
//
// Windows belong to the thread that created them; only that thread may destroy them. A
// window handle names one entry of the window manager's table and is never reused, so a
// destroyed window's handle is refused by every function (ERROR_INVALID_WINDOW_HANDLE).
#pragma once

#include "platform/types.h"

#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground; // a brush, or a system colour index + 1 (COLOR_WINDOW + 1)
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName; // a name, or an atom made with MAKEINTATOM
};
using LPWNDCLASSW = WNDCLASSW*;

struct WNDCLASSEXW {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};
using LPWNDCLASSEXW = WNDCLASSEXW*;

// lParam of WM_NCCREATE and WM_CREATE.
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

// lParam of WM_WINDOWPOSCHANGING (which may change it) and WM_WINDOWPOSCHANGED.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};
using LPWINDOWPOS = WINDOWPOS*;
using PWINDOWPOS = WINDOWPOS*;

// lParam of WM_NCCALCSIZE with wParam TRUE: rgrc[0] comes in as the new window rectangle and
// goes out as the new client rectangle (both in the parent's client coordinates).
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    PWINDOWPOS lppos;
};
using LPNCCALCSIZE_PARAMS = NCCALCSIZE_PARAMS*;

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
using LPMINMAXINFO = MINMAXINFO*;

// lParam of WM_STYLECHANGING and WM_STYLECHANGED.
struct STYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
};
using LPSTYLESTRUCT = STYLESTRUCT*;

// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L // WS_BORDER | WS_DLGFRAME
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW                                                                                  \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
#define CS_DROPSHADOW 0x00020000

#define CW_USEDEFAULT (static_cast<int>(0x80000000))

#define HWND_DESKTOP (static_cast<HWND>(nullptr))
#define HWND_TOP (static_cast<HWND>(nullptr))
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<LONG_PTR>(1)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-2)))

// SetWindowPos flags.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000
// Reported in WM_WINDOWPOSCHANGED: the client area kept its size / its position.
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11
// lParam of WM_SHOWWINDOW.
#define SW_PARENTCLOSING 1
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4

// wParam of WM_SIZE.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// Get/SetWindowLongPtrW indexes; offsets from 0 address the class's extra window bytes.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_WNDPROC GWLP_WNDPROC
#define GWL_HINSTANCE GWLP_HINSTANCE
#define GWL_HWNDPARENT GWLP_HWNDPARENT
#define GWL_ID GWLP_ID
#define GWL_USERDATA GWLP_USERDATA

// GetWindow relations.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

// GetAncestor relations.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// WM_NCHITTEST answers.
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTCLOSE 20
#define HTHELP 21

// WM_SYSCOMMAND codes (wParam & 0xFFF0).
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120

extern "C" {

// ---- window classes ----
// Classes are kept per module instance; a class with CS_GLOBALCLASS is found from every
// instance. The same name twice for one instance (or a global name twice) gives 0 with
// ERROR_CLASS_ALREADY_EXISTS. Names compare without case. Answers the class atom.
PLATFORM_API ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass);
PLATFORM_API ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpWndClass);
// Refused with ERROR_CLASS_HAS_WINDOWS while windows of the class exist.
PLATFORM_API BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
PLATFORM_API BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass);
PLATFORM_API BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx);
// The name the window's class was registered with (case as given), at most nMaxCount - 1
// characters and a NUL; answers the characters copied, 0 for a window that is not one
// (ERROR_INVALID_WINDOW_HANDLE) or no room (ERROR_INSUFFICIENT_BUFFER).
PLATFORM_API int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);

// ---- creation and destruction ----
// The class is looked up among the instance's own classes, then the global ones. A parent
// of a window without WS_CHILD makes its root window the owner. Sends, in this order:
// WM_GETMINMAXINFO (overlapped or sizable top-level windows), WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY to the parents of a child, then what
// ShowWindow sends when WS_VISIBLE was given. WM_NCCREATE answering FALSE or WM_CREATE
// answering -1 gives null. CW_USEDEFAULT places and sizes overlapped windows.
PLATFORM_API HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName,
                                         DWORD dwStyle, int X, int Y, int nWidth, int nHeight,
                                         HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam);
// Only on the window's own thread. Destroys the windows it owns first; then sends
// WM_DESTROY to the window and to every descendant (parents first), then WM_NCDESTROY to
// each (children first); after its WM_NCDESTROY a window's handle is invalid.
PLATFORM_API BOOL WINAPI DestroyWindow(HWND hWnd);
PLATFORM_API BOOL WINAPI IsWindow(HWND hWnd);

// ---- the tree ----
// The parent of a child window; the owner of a WS_POPUP window; else null.
PLATFORM_API HWND WINAPI GetParent(HWND hWnd);
// Null for hWndNewParent makes the window a top-level window. Answers the previous parent.
PLATFORM_API HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent);
PLATFORM_API HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
PLATFORM_API HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags);
PLATFORM_API HWND WINAPI GetDesktopWindow();
PLATFORM_API BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
// Every descendant, depth first, each level in Z order (topmost first); stops when the
// callback answers FALSE. Windows made or destroyed meanwhile are not looked at twice.
PLATFORM_API BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
// The child with that control id (GWLP_ID), or null with ERROR_CONTROL_ID_NOT_FOUND.
PLATFORM_API HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);
PLATFORM_API int WINAPI GetDlgCtrlID(HWND hWnd);
// The id of the thread that created the window; the process id goes to *lpdwProcessId.
PLATFORM_API DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);
// The menu handle given to CreateWindowExW for a window that is not a child.
PLATFORM_API HMENU WINAPI GetMenu(HWND hWnd);

// ---- placement ----
// Sends WM_WINDOWPOSCHANGING (which may change the request), WM_NCCALCSIZE when the size or
// the frame changes, activates a top-level window unless SWP_NOACTIVATE (WM_CHILDACTIVATE
// for a child), then WM_WINDOWPOSCHANGED, whose default handling sends WM_MOVE and WM_SIZE.
PLATFORM_API BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                                      UINT uFlags);
PLATFORM_API BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
PLATFORM_API BOOL WINAPI BringWindowToTop(HWND hWnd);
// WM_SHOWWINDOW when the visibility changes, then SetWindowPos. SW_SHOWNA, SW_SHOWNOACTIVATE
// and SW_SHOWMINNOACTIVE never activate; child windows are never activated. Answers whether
// the window was visible before.
PLATFORM_API BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
// The window and all its ancestors have WS_VISIBLE.
PLATFORM_API BOOL WINAPI IsWindowVisible(HWND hWnd);
PLATFORM_API BOOL WINAPI IsIconic(HWND hWnd);
PLATFORM_API BOOL WINAPI IsZoomed(HWND hWnd);
// Screen coordinates.
PLATFORM_API BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
// Always (0, 0, width, height).
PLATFORM_API BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
PLATFORM_API BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
PLATFORM_API BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
// Null for either window means the screen. Answers the horizontal offset in the low word and
// the vertical one in the high word; 0 with the last error set on failure.
PLATFORM_API int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
// The deepest visible, enabled window under a screen point (a disabled child gives its parent).
PLATFORM_API HWND WINAPI WindowFromPoint(POINT Point);
// The window rectangle that a client rectangle needs with these styles (no menu bar here).
PLATFORM_API BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);

// ---- window data ----
// GWLP_WNDPROC, GWLP_HINSTANCE, GWLP_HWNDPARENT (the owner), GWLP_ID, GWL_STYLE,
// GWL_EXSTYLE, GWLP_USERDATA, or an offset into the extra bytes (ERROR_INVALID_INDEX past
// them). Changing GWL_STYLE or GWL_EXSTYLE sends WM_STYLECHANGING and WM_STYLECHANGED; it
// does not show, hide or redraw the window.
PLATFORM_API LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex);
PLATFORM_API LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
PLATFORM_API LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex);
PLATFORM_API LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong);
// Through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH, so a window procedure may answer them.
PLATFORM_API BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString);
PLATFORM_API int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
PLATFORM_API int WINAPI GetWindowTextLengthW(HWND hWnd);
// Properties: names compare without case; an atom (MAKEINTATOM) names the same property as
// its text. They are dropped when the window is destroyed.
PLATFORM_API BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData);
PLATFORM_API HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString);
PLATFORM_API HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString);

// ---- enabling ----
// Disabling sends WM_CANCELMODE, takes the keyboard focus from the window and its children,
// then sends WM_ENABLE; enabling sends WM_ENABLE. Answers whether it was disabled before.
PLATFORM_API BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
PLATFORM_API BOOL WINAPI IsWindowEnabled(HWND hWnd);

// ---- window procedures ----
PLATFORM_API LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                                            LPARAM lParam);
// The default behaviour that windows rely on: text (WM_NCCREATE, WM_SETTEXT, WM_GETTEXT),
// frames (WM_NCCALCSIZE, WM_NCHITTEST), WM_CLOSE destroys, WM_ERASEBKGND fills with the
// class brush, WM_PAINT validates, WM_WINDOWPOSCHANGED sends WM_MOVE and WM_SIZE,
// WM_ACTIVATE takes the focus, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_MOUSEWHEEL and
// WM_CONTEXTMENU go to the parent of a child first, WM_CANCELMODE releases the capture,
// WM_SYSCOMMAND closes, minimizes, maximizes, restores, moves and sizes (move_size.h),
// presses on the caption, its boxes and the borders start those (WM_NCLBUTTONDOWN,
// WM_NCLBUTTONDBLCLK), WM_CTLCOLOR* answers the system colours, WM_SETREDRAW switches
// redrawing, WM_IME_CHAR becomes WM_CHAR.
PLATFORM_API LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
}

#define ERROR_CONTROL_ID_NOT_FOUND 1421L
