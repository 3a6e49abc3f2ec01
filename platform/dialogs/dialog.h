// Dialogs: dialog boxes made from templates (in memory or a module's RT_DIALOG resource),
// their default procedure, modal runs, dialog units and keyboard navigation, and the helpers
// that reach dialog items by id.
//
// Index: results and ids - styles - messages - window data - template records - functions.
//
// A dialog is a window of the class WC_DIALOG ("#32770", or a class of the caller's whose
// procedure hands on to DefDlgProcW and which reserves DLGWINDOWEXTRA bytes). Its dialog
// procedure (DWLP_DLGPROC) sees every message first; a FALSE answer leaves the message to the
// dialog manager's default handling, a TRUE answer ends it with the value the procedure put
// in DWLP_MSGRESULT (for WM_INITDIALOG, WM_CTLCOLOR*, WM_COMPAREITEM, WM_VKEYTOITEM and
// WM_CHARTOITEM the procedure's own answer is the result).
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"
#include "platform/user/window.h"

#ifndef ERROR_INVALID_DATA
#define ERROR_INVALID_DATA 13L // a dialog resource that is not a readable template
#endif

// ---- results and ids (dialog results, message-box answers and the standard button ids) ----
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9

// ---- dialog styles (template style bits) ----
#define DS_ABSALIGN 0x0001L // x and y are screen coordinates, not the owner's client's
#define DS_SYSMODAL 0x0002L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L // an item that cannot be made is left out
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L // the template names a font
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_CONTROL 0x0400L // a child dialog that takes part in its parent's navigation
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// ---- messages ----
#define DM_GETDEFID (WM_USER + 0) // MAKELONG(default id, DC_HASDEFID), or 0 when none is set
#define DM_SETDEFID (WM_USER + 1) // wParam: the new default push button's id
#define DM_REPOSITION (WM_USER + 2)
#define DC_HASDEFID 0x534B

// ---- window data of dialogs (GetWindowLongPtrW offsets into the extra bytes) ----
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#define DWL_MSGRESULT DWLP_MSGRESULT
#define DLGWINDOWEXTRA 30

// The dialog class.
#define WC_DIALOG L"#32770"

using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// ---- template records ----
// The fixed head of a template and of its items (packed to 2 bytes, little-endian). A
// template is read from its bytes, so it need not be aligned; what follows each head (menu,
// class, title, font, creation data) is described at the top of dialog_template.cpp.
#pragma pack(push, 2)
struct DLGTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
};
struct DLGITEMTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(DLGTEMPLATE) == 18 && sizeof(DLGITEMTEMPLATE) == 18, "the template heads are 18 bytes");
using LPDLGTEMPLATEW = DLGTEMPLATE*;
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;
using LPCDLGTEMPLATE = const DLGTEMPLATE*;

extern "C" {
// ---- making dialogs ----
// A modeless dialog from a template. The items are made in template order (their ids, tab
// stops and groups as given) and get the dialog's font with WM_SETFONT; the procedure then
// gets WM_INITDIALOG (wParam: the first tab-stop item; lParam: dwInitParam) and, when it
// answers TRUE, the keyboard focus goes to the item in wParam. The dialog is shown when the
// template has WS_VISIBLE. Positions are dialog units (MapDialogRect), relative to the
// owner's client area unless DS_ABSALIGN; DS_CENTER centres it on the screen. Null when the
// template is unreadable or a window cannot be made (the last error tells why).
PLATFORM_API HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate,
                                                    HWND hWndParent, DLGPROC lpDialogFunc,
                                                    LPARAM dwInitParam);
// The same from the module's RT_DIALOG resource (its bytes are a template as above).
PLATFORM_API HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                            DLGPROC lpDialogFunc, LPARAM dwInitParam);
// A modal dialog: made as above, shown, with its owner (the root window of hWndParent)
// disabled, running the calling thread's messages through IsDialogMessageW until EndDialog;
// the owner is then enabled and activated again and the dialog destroyed. Answers the value
// given to EndDialog; -1 when the dialog cannot be made; 0 when hWndParent is not a window,
// or when WM_QUIT ended the run first (WM_QUIT is then posted again).
PLATFORM_API INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW hDialogTemplate,
                                                    HWND hWndParent, DLGPROC lpDialogFunc,
                                                    LPARAM dwInitParam);
PLATFORM_API INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                            DLGPROC lpDialogFunc, LPARAM dwInitParam);
// Ends a modal dialog's run with nResult (the dialog stays until its run ends). Any thread
// may call it. FALSE when hDlg is not a dialog.
PLATFORM_API BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult);

// The dialog manager's handling of a dialog window's messages (the class procedure of
// WC_DIALOG): the dialog procedure first, then the defaults: the background from
// WM_CTLCOLORDLG (the 3D face colour), the focus kept and given back on activation,
// DM_GETDEFID/DM_SETDEFID, WM_NEXTDLGCTL, WM_GETFONT, and WM_CLOSE as a click on IDCANCEL.
PLATFORM_API LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);

// ---- the keyboard ----
// Takes a message for the dialog or one of its items and does what a dialog does with it:
// Tab and Shift+Tab move the focus over the WS_TABSTOP items (wrapping), the arrow keys within
// a group, Enter presses the default button (the focused push button, else DM_GETDEFID,
// else IDOK), Escape sends IDCANCEL, a mnemonic (Alt+letter, or the letter where the focused
// item takes no characters) reaches its item. Items that ask for keys (WM_GETDLGCODE) get
// them. Every other message for the dialog is translated and dispatched here. Answers FALSE
// only for messages of other windows, which the caller then dispatches itself.
PLATFORM_API BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg);
// The next (or previous) visible, enabled WS_TABSTOP item after hCtl, wrapping; items of
// child dialogs with WS_EX_CONTROLPARENT take part. Null hCtl starts before the first item
// (after the last one when going back). hCtl itself when there is no other.
PLATFORM_API HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The next (or previous) visible, enabled item of hCtl's group (from a WS_GROUP item to the
// next one), wrapping within the group.
PLATFORM_API HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

// ---- dialog units ----
// Dialog units to pixels with the dialog's font: x * base width / 4, y * base height / 8.
// The base width is the average width of the 52 Latin letters, (width / 26 + 1) / 2, and the
// base height the font's cell height ("宋体" at 9 points: 6 and 12 pixels).
PLATFORM_API BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect);
// The base units of the system font: width in the low word, height in the high word.
PLATFORM_API LONG WINAPI GetDialogBaseUnits();

// ---- items by id ----
PLATFORM_API LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam,
                                                LPARAM lParam);
PLATFORM_API BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString);
// Copies at most cchMax - 1 characters and a NUL; answers the count copied.
PLATFORM_API UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax);
PLATFORM_API BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
// The item's text read as a decimal number (blanks before it and, when bSigned, a minus sign
// allowed); *lpTranslated is FALSE and the answer 0 for text that is not a number or does
// not fit.
PLATFORM_API UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
PLATFORM_API BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
PLATFORM_API UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton);
// Checks nIDCheckButton and clears every other button with an id from nIDFirstButton to
// nIDLastButton.
PLATFORM_API BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton,
                                          int nIDCheckButton);
}

#define CreateDialogIndirectW(hInstance, lpTemplate, hWndParent, lpDialogFunc)                               \
    CreateDialogIndirectParamW(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0)
#define CreateDialogW(hInstance, lpName, hWndParent, lpDialogFunc)                                           \
    CreateDialogParamW(hInstance, lpName, hWndParent, lpDialogFunc, 0)
#define DialogBoxIndirectW(hInstance, lpTemplate, hWndParent, lpDialogFunc)                                  \
    DialogBoxIndirectParamW(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0)
#define DialogBoxW(hInstance, lpTemplate, hWndParent, lpDialogFunc)                                          \
    DialogBoxParamW(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0)
