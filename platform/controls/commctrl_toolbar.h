// The toolbar "ToolbarWindow32": styles, button styles and states, the button records,
// messages and notification codes with their records, with the usual numeric values.
//
// Index: class and styles - button styles and states - button records - messages -
// notifications and their records.
#pragma once

#include "platform/controls/commctrl_custom_draw.h"
#include "platform/controls/commctrl_image_list.h"
#include "platform/types.h"
#include "platform/user/message.h"

// ---- class and styles ----
#define TOOLBARCLASSNAMEW L"ToolbarWindow32"
#define TOOLBARCLASSNAME TOOLBARCLASSNAMEW

#define TBSTYLE_TOOLTIPS 0x0100 // tips for the buttons, their texts asked with TTN_GETDISPINFO
#define TBSTYLE_WRAPABLE 0x0200 // buttons that do not fit go to the next row
#define TBSTYLE_FLAT 0x0800     // buttons show an edge only when hot, pressed or checked
#define TBSTYLE_LIST 0x1000     // texts right of the images, not below

#define TBSTYLE_EX_DRAWDDARROWS 0x00000001 // BTNS_DROPDOWN buttons get an arrow part of their own
#define TBSTYLE_EX_MIXEDBUTTONS 0x00000008 // with TBSTYLE_LIST: texts only for BTNS_SHOWTEXT buttons

// ---- button styles and states ----
#define BTNS_BUTTON 0x00
#define BTNS_SEP 0x01   // a gap; its iBitmap is its width (0: the default)
#define BTNS_CHECK 0x02 // flips between checked and not
#define BTNS_GROUP 0x04
#define BTNS_CHECKGROUP (BTNS_GROUP | BTNS_CHECK) // one checked among neighbouring group buttons
#define BTNS_DROPDOWN 0x08 // TBN_DROPDOWN from its arrow (or, without the arrow, the whole button)
#define BTNS_AUTOSIZE 0x10 // as wide as its image and text need
#define BTNS_NOPREFIX 0x20
#define BTNS_SHOWTEXT 0x40
#define BTNS_WHOLEDROPDOWN 0x80 // TBN_DROPDOWN from the whole button, an arrow drawn inside
#define TBSTYLE_BUTTON BTNS_BUTTON
#define TBSTYLE_SEP BTNS_SEP
#define TBSTYLE_CHECK BTNS_CHECK
#define TBSTYLE_GROUP BTNS_GROUP
#define TBSTYLE_CHECKGROUP BTNS_CHECKGROUP
#define TBSTYLE_DROPDOWN BTNS_DROPDOWN
#define TBSTYLE_AUTOSIZE BTNS_AUTOSIZE
#define TBSTYLE_NOPREFIX BTNS_NOPREFIX

#define TBSTATE_CHECKED 0x01
#define TBSTATE_PRESSED 0x02
#define TBSTATE_ENABLED 0x04
#define TBSTATE_HIDDEN 0x08
#define TBSTATE_INDETERMINATE 0x10
#define TBSTATE_WRAP 0x20 // the row ends after this button

// ---- button records ----
struct TBBUTTON {
    int iBitmap; // the image index (I_IMAGENONE: none); a separator's width
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[6];
    DWORD_PTR dwData;
    INT_PTR iString; // an index into the toolbar's strings, a text pointer, or -1
};
using LPTBBUTTON = TBBUTTON*;
using LPCTBBUTTON = const TBBUTTON*;

#define TBIF_IMAGE 0x00000001
#define TBIF_TEXT 0x00000002
#define TBIF_STATE 0x00000004
#define TBIF_STYLE 0x00000008
#define TBIF_LPARAM 0x00000010
#define TBIF_COMMAND 0x00000020
#define TBIF_SIZE 0x00000040
#define TBIF_BYINDEX 0x80000000 // wParam of TB_GETBUTTONINFO / TB_SETBUTTONINFO is an index

struct TBBUTTONINFOW {
    UINT cbSize;
    DWORD dwMask;
    int idCommand;
    int iImage;
    BYTE fsState;
    BYTE fsStyle;
    WORD cx;
    DWORD_PTR lParam;
    LPWSTR pszText;
    int cchText;
};
using LPTBBUTTONINFOW = TBBUTTONINFOW*;

// ---- messages ----
#define TB_ENABLEBUTTON (WM_USER + 1) // wParam the command, LOWORD(lParam) TRUE to enable
#define TB_CHECKBUTTON (WM_USER + 2)  // wParam the command, LOWORD(lParam) TRUE to check
#define TB_PRESSBUTTON (WM_USER + 3)
#define TB_HIDEBUTTON (WM_USER + 4)
#define TB_INDETERMINATE (WM_USER + 5)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_ISBUTTONPRESSED (WM_USER + 11)
#define TB_ISBUTTONHIDDEN (WM_USER + 12)
#define TB_SETSTATE (WM_USER + 17)     // wParam the command, LOWORD(lParam) the TBSTATE_* bits
#define TB_GETSTATE (WM_USER + 18)     // answers the state or -1
#define TB_DELETEBUTTON (WM_USER + 22) // wParam the index
#define TB_GETBUTTON (WM_USER + 23)    // wParam the index, lParam TBBUTTON*
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_GETITEMRECT (WM_USER + 29)      // wParam the index, lParam RECT*
#define TB_BUTTONSTRUCTSIZE (WM_USER + 30) // wParam sizeof(TBBUTTON)
#define TB_SETBUTTONSIZE (WM_USER + 31)    // lParam MAKELONG(cx, cy)
#define TB_SETBITMAPSIZE (WM_USER + 32)    // lParam MAKELONG(cx, cy)
#define TB_AUTOSIZE (WM_USER + 33)
#define TB_GETTOOLTIPS (WM_USER + 35)
#define TB_SETTOOLTIPS (WM_USER + 36)
#define TB_SETPARENT (WM_USER + 37) // wParam the window that receives the notices
#define TB_GETROWS (WM_USER + 40)
#define TB_SETINDENT (WM_USER + 47)
#define TB_SETIMAGELIST (WM_USER + 48) // lParam the list (not owned); answers the old one
#define TB_GETIMAGELIST (WM_USER + 49)
#define TB_GETRECT (WM_USER + 51) // wParam the command, lParam RECT*
#define TB_SETHOTIMAGELIST (WM_USER + 52)
#define TB_GETHOTIMAGELIST (WM_USER + 53)
#define TB_SETDISABLEDIMAGELIST (WM_USER + 54)
#define TB_GETDISABLEDIMAGELIST (WM_USER + 55)
#define TB_SETSTYLE (WM_USER + 56)
#define TB_GETSTYLE (WM_USER + 57)
#define TB_GETBUTTONSIZE (WM_USER + 58)  // answers MAKELONG(cx, cy)
#define TB_SETMAXTEXTROWS (WM_USER + 60) // 0: no texts under or beside the images
#define TB_GETBUTTONINFOW (WM_USER + 63)
#define TB_SETBUTTONINFOW (WM_USER + 64)
#define TB_INSERTBUTTONW (WM_USER + 67) // wParam the index, lParam TBBUTTON*
#define TB_ADDBUTTONSW (WM_USER + 68)   // wParam the count, lParam TBBUTTON[]
#define TB_HITTEST (WM_USER + 69)       // lParam POINT*; the button's index, negative outside buttons
#define TB_GETHOTITEM (WM_USER + 71)
#define TB_SETHOTITEM (WM_USER + 72)
#define TB_GETBUTTONTEXTW (WM_USER + 75) // wParam the command, lParam the buffer (null: the length)
#define TB_ADDSTRINGW (WM_USER + 77)     // lParam texts each ended by a null, the last by two
#define TB_GETMAXSIZE (WM_USER + 83)     // lParam SIZE*
#define TB_SETEXTENDEDSTYLE (WM_USER + 84)
#define TB_GETEXTENDEDSTYLE (WM_USER + 85)
#define TB_INSERTBUTTON TB_INSERTBUTTONW
#define TB_ADDBUTTONS TB_ADDBUTTONSW
#define TB_GETBUTTONINFO TB_GETBUTTONINFOW
#define TB_SETBUTTONINFO TB_SETBUTTONINFOW
#define TB_GETBUTTONTEXT TB_GETBUTTONTEXTW
#define TB_ADDSTRING TB_ADDSTRINGW

// ---- notifications (WM_NOTIFY to the parent) and their records ----
#define TBN_FIRST (0U - 700U)
#define TBN_DROPDOWN (TBN_FIRST - 10)      // NMTOOLBARW at the press on the arrow; answers TBDDRET_*
#define TBN_HOTITEMCHANGE (TBN_FIRST - 13) // NMTBHOTITEM; answer TRUE to keep the old hot item

#define TBDDRET_DEFAULT 0
#define TBDDRET_NODEFAULT 1
#define TBDDRET_TREATPRESSED 2 // the press goes on as a press of the button itself

struct NMTOOLBARW {
    NMHDR hdr;
    int iItem; // the command
    TBBUTTON tbButton;
    int cchText;
    LPWSTR pszText;
    RECT rcButton;
};
using LPNMTOOLBARW = NMTOOLBARW*;
using NMTOOLBAR = NMTOOLBARW;

#define HICF_OTHER 0x00000000
#define HICF_MOUSE 0x00000001
#define HICF_ENTERING 0x00000010
#define HICF_LEAVING 0x00000020

struct NMTBHOTITEM {
    NMHDR hdr;
    int idOld;
    int idNew;
    DWORD dwFlags; // HICF_*
};
using LPNMTBHOTITEM = NMTBHOTITEM*;

// NM_CUSTOMDRAW record: at CDDS_ITEMPREPAINT (dwItemSpec the command) the parent may change
// clrText or draw the button itself (CDRF_SKIPDEFAULT).
struct NMTBCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    HBRUSH hbrMonoDither;
    HBRUSH hbrLines;
    HPEN hpenLines;
    COLORREF clrText;
    COLORREF clrMark;
    COLORREF clrTextHighlight;
    COLORREF clrBtnFace;
    COLORREF clrBtnHighlight;
    COLORREF clrHighlightHotTrack;
    RECT rcText;
    int nStringBkMode;
    int nHLStringBkMode;
    int iListGap;
};
using LPNMTBCUSTOMDRAW = NMTBCUSTOMDRAW*;
