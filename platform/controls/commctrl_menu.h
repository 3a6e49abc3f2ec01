// Menus: building menus item by item or from a menu resource, changing their items, and
// tracking a pop-up menu with its own modal loop.
//
// Index: error codes - item flags - item record - tracking flags - functions.
//
// Menu handles are process-wide and never reused: a destroyed menu's handle is refused
// (ERROR_INVALID_MENU_HANDLE). A menu owns the sub-menus attached to its items: DestroyMenu
// and DeleteMenu destroy them too, RemoveMenu detaches without destroying. Functions that
// name an item MF_BYCOMMAND look through the sub-menus as well and take the first item
// with that command id, depth first.
#pragma once

#include "platform/types.h"
#include "platform/user/window.h"

#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_CHILD_WINDOW_NOMENU 1436L
#define ERROR_POPUP_ALREADY_ACTIVE 1446L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L

// ---- item flags (AppendMenuW, InsertMenuW, ModifyMenuW and the answers of GetMenuState) ----
#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L  // drawn grey, cannot be chosen
#define MF_DISABLED 0x00000002L // cannot be chosen, drawn normally
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L // lpNewItem is the HBITMAP shown instead of a text
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L  // uIDNewItem is the sub-menu's HMENU
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_RIGHTJUSTIFY 0x00004000L
// In WM_MENUSELECT: the item was selected with the mouse; the menu is the window menu.
#define MF_MOUSESELECT 0x00008000L
#define MF_SYSMENU 0x00002000L
// In a menu resource: the last item of its (sub-)menu.
#define MF_END 0x00000080L

// Item types and states of MENUITEMINFOW.
#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200L
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000L
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT

// Which fields of MENUITEMINFOW are meant.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

// ---- item record ----
struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;  // MFT_*
    UINT fState; // MFS_*
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;   // shown in the check column when checked (null: the check mark)
    HBITMAP hbmpUnchecked; // shown there when not checked (null: nothing)
    ULONG_PTR dwItemData;
    LPWSTR dwTypeData; // the text (MIIM_STRING, or MIIM_TYPE with MFT_STRING)
    UINT cch;          // characters in dwTypeData without the terminator
    HBITMAP hbmpItem;  // the item's picture, drawn in the check column
};
using LPMENUITEMINFOW = MENUITEMINFOW*;
using LPCMENUITEMINFOW = const MENUITEMINFOW*;

// ---- tracking ----
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L // the right button chooses items too
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_HORIZONTAL 0x0000L
#define TPM_VERTICAL 0x0040L
#define TPM_NONOTIFY 0x0080L // no WM_INITMENUPOPUP, WM_ENTERIDLE nor WM_COMMAND to the owner
#define TPM_RETURNCMD 0x0100L // answer the chosen command instead of posting WM_COMMAND
#define TPM_NOANIMATION 0x4000L

struct TPMPARAMS {
    UINT cbSize;
    RECT rcExclude; // not looked at: the menu is only kept on the screen
};
using LPTPMPARAMS = TPMPARAMS*;

// wParam of WM_ENTERIDLE sent by a menu's loop (lParam: the menu's window).
#define MSGF_DIALOGBOX 0
#define MSGF_MENU 2

// The high word of the answer to WM_MENUCHAR; the low word names an item of the active menu
// by position for MNC_EXECUTE and MNC_SELECT.
#define MNC_IGNORE 0 // beep, and the menu stays as it is
#define MNC_CLOSE 1  // close the active menu
#define MNC_EXECUTE 2
#define MNC_SELECT 3

extern "C" {
// ---- menus ----
PLATFORM_API HMENU WINAPI CreateMenu();
PLATFORM_API HMENU WINAPI CreatePopupMenu();
// Destroys the menu and every sub-menu attached to it.
PLATFORM_API BOOL WINAPI DestroyMenu(HMENU hMenu);
PLATFORM_API BOOL WINAPI IsMenu(HMENU hMenu);

// ---- items ----
// uFlags: MF_STRING (lpNewItem the text), MF_BITMAP (lpNewItem an HBITMAP), MF_SEPARATOR or
// MF_OWNERDRAW, with MF_POPUP (uIDNewItem a sub-menu, which the menu then owns), MF_GRAYED,
// MF_DISABLED, MF_CHECKED, MF_MENUBREAK... A sub-menu may hang in one place only and never
// inside itself: such an insertion fails with ERROR_INVALID_PARAMETER.
PLATFORM_API BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
// Before the item named by uPosition; a position past the end (or -1) appends.
PLATFORM_API BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                                     LPCWSTR lpNewItem);
PLATFORM_API BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi);
// Replaces the item (a sub-menu it held is destroyed when another one takes its place).
PLATFORM_API BOOL WINAPI ModifyMenuW(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
// Removes the item and destroys its sub-menu.
PLATFORM_API BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// Removes the item; its sub-menu lives on and belongs to the caller again.
PLATFORM_API BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// Answers the previous MF_CHECKED / MF_UNCHECKED, or (DWORD)-1 when there is no such item.
PLATFORM_API DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
// uEnable: MF_ENABLED, MF_GRAYED or MF_DISABLED. Answers the previous of the three, or -1.
PLATFORM_API BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP with the sub-menu's
// item count in the high byte...), or (UINT)-1.
PLATFORM_API UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
PLATFORM_API int WINAPI GetMenuItemCount(HMENU hMenu);
// The command id of the item at nPos; -1 for a sub-menu item or a bad position.
PLATFORM_API UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos);
PLATFORM_API HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos);
// Copies at most cchMax - 1 characters and a terminator; with lpString null answers the
// length. Answers the number of characters copied, 0 when there is no such item.
PLATFORM_API int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags);
PLATFORM_API BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii);
PLATFORM_API BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii);
// The pictures drawn in the check column when the item is unchecked and checked (null: none
// and the check mark). The caller keeps the bitmaps and must keep them alive meanwhile.
PLATFORM_API BOOL WINAPI SetMenuItemBitmaps(HMENU hMenu, UINT uPosition, UINT uFlags, HBITMAP hBitmapUnchecked,
                                            HBITMAP hBitmapChecked);

// ---- menu resources ----
// An RT_MENU resource of the module (layout at the top of platform/controls/menu_template.cpp).
// Null with ERROR_RESOURCE_* when it is missing, ERROR_INVALID_PARAMETER when its bytes are
// not a menu.
PLATFORM_API HMENU WINAPI LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName);
// The same from a template in memory (no size is known: the template must be complete).
PLATFORM_API HMENU WINAPI LoadMenuIndirectW(const void* lpMenuTemplate);

// ---- tracking ----
// Shows the pop-up menu at (x, y) (screen) for the owner window and runs its loop until an
// item is chosen or the menu is dismissed (Escape, a click outside, the capture lost,
// WM_CANCELMODE, the owner destroyed). A chosen item's WM_COMMAND (wParam the id, lParam 0)
// is posted to the owner after the menu has closed; with TPM_RETURNCMD the id is answered
// instead (0: nothing chosen). Without TPM_RETURNCMD the answer is TRUE, or FALSE on
// failure (bad menu or window, a menu already tracked by this thread:
// ERROR_POPUP_ALREADY_ACTIVE). An empty menu is not shown.
//
// The owner is sent, in this order (none of them with TPM_NONOTIFY): WM_ENTERMENULOOP
// (wParam TRUE), WM_INITMENU (the menu), WM_INITMENUPOPUP (the menu, MAKELPARAM(0, FALSE));
// then, while the loop runs, WM_MENUSELECT (MAKEWPARAM(the item's id, or its position when
// it opens a sub-menu, its MF_* state with MF_HILITE, MF_POPUP for a sub-menu item and
// MF_MOUSESELECT when the mouse chose it), lParam the menu holding it) whenever another item
// is selected, WM_INITMENUPOPUP (the sub-menu, MAKELPARAM(its item's position, FALSE))
// before a sub-menu opens, WM_UNINITMENUPOPUP (the menu, 0) after one has closed,
// WM_MENUCHAR (MAKEWPARAM(the character, MF_POPUP), the menu) for a typed character that
// marks no item (its answer: MNC_IGNORE, MNC_CLOSE, MNC_EXECUTE or MNC_SELECT with a
// position), WM_ENTERIDLE (MSGF_MENU) whenever the loop has nothing to do, and the owner's
// WM_MEASUREITEM and WM_DRAWITEM (ODT_MENU) for owner-drawn items; at the end
// WM_UNINITMENUPOPUP for each menu still open (deepest first), WM_MENUSELECT
// (MAKEWPARAM(0, 0xFFFF), 0) and WM_EXITMENULOOP (TRUE).
//
// Keys: arrows move and open or close sub-menus, Enter chooses, Escape closes one level, Alt
// and F10 close all, a letter chooses the item whose text marks it with '&' (several such
// items: each press selects the next). Mouse: a sub-menu opens when its item is clicked or
// hovered a moment; an item is chosen when a button (the right one only with
// TPM_RIGHTBUTTON) is released over it after a press inside the menu or after the pointer
// has moved; a press outside dismisses.
PLATFORM_API BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm);
PLATFORM_API BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                        const RECT* prcRect);
// Closes the menu this thread is tracking, as if dismissed.
PLATFORM_API BOOL WINAPI EndMenu();

// ---- the menu bar ----
// Gives a top-level window its menu bar (null: none). DestroyWindow destroys the menu the
// window has then; a menu that SetMenu replaced stays the caller's. The client area shrinks
// or grows by the bar at once. FALSE for a child window
// (ERROR_CHILD_WINDOW_NOMENU, 1436) or a handle that is not a menu.
//
// The bar's loop runs when the bar is clicked (WM_NCLBUTTONDOWN on HTMENU; the default
// procedure sends WM_SYSCOMMAND SC_MOUSEMENU + HTMENU with the point) or from the keyboard
// (Alt pressed and released alone or F10: WM_SYSCOMMAND SC_KEYMENU with lParam 0, the first
// item selected; Alt with a letter: SC_KEYMENU with the character, the item it marks opened).
// The window gets the messages a pop-up menu's owner gets, with WM_ENTERMENULOOP and
// WM_EXITMENULOOP wParam FALSE and WM_INITMENU naming the bar; WM_MENUCHAR has 0 in the high
// word of wParam while no pop-up is open. Left and Right move along the bar (opening the next
// item's menu while one is open), Down or Enter opens the selected item's menu, Escape
// closes the open menu and then leaves the bar. The chosen command is posted as WM_COMMAND.
PLATFORM_API BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu);
// Draws the window's menu bar again, after its items changed.
PLATFORM_API BOOL WINAPI DrawMenuBar(HWND hWnd);
}

#include "platform/controls/commctrl_accelerator.h"
