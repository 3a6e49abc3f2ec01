// The tree view "SysTreeView32": styles, item records, messages, notification codes and
// their records, with the usual numeric values.
//
// Index: class and styles - item handles and insertion places - item record - messages -
// arguments of the messages - notifications and their records.
//
// Item handles belong to the tree that made them and are never reused: a deleted item's
// handle is refused (the message fails) rather than reaching another item.
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"
#include "platform/controls/commctrl_custom_draw.h"
#include "platform/controls/commctrl_image_list.h"

// ---- class and styles ----
#define WC_TREEVIEWW L"SysTreeView32"
#define WC_TREEVIEW WC_TREEVIEWW

#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000
#define TVS_NOHSCROLL 0x8000

// ---- item handles and insertion places ----
PLATFORM_DECLARE_HANDLE(HTREEITEM);

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD)))

// ---- item record ----
// Which fields of TVITEMW are meant.
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080

// Item states. Bits 12-15 hold the state image index (0: none; with TVS_CHECKBOXES 1 is the
// empty box and 2 the checked one).
#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)

// cChildren: ask the parent (TVN_GETDISPINFO) - not offered; treated as "has children".
#define I_CHILDRENCALLBACK (-1)

struct TVITEMW {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren; // 1: the item shows a button even before it has children
    LPARAM lParam;
};
using LPTVITEMW = TVITEMW*;
using TVITEM = TVITEMW;
using LPTVITEM = TVITEMW*;

// The extended record: the same first fields (the extra ones are not used by the layer).
struct TVITEMEXW {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
    int iIntegral;
    UINT uStateEx;
    HWND hwnd;
    int iExpandedImage;
    int iReserved;
};

struct TVINSERTSTRUCTW {
    HTREEITEM hParent;      // TVI_ROOT or null: the top level
    HTREEITEM hInsertAfter; // a sibling, TVI_FIRST, TVI_LAST or TVI_SORT
    union {
        TVITEMEXW itemex;
        TVITEMW item;
    };
};
using LPTVINSERTSTRUCTW = TVINSERTSTRUCTW*;
using TVINSERTSTRUCT = TVINSERTSTRUCTW;

// ---- messages ----
#define TVM_FIRST 0x1100
#define TVM_INSERTITEMW (TVM_FIRST + 50)     // lParam TVINSERTSTRUCTW*; answers the new item
#define TVM_DELETEITEM (TVM_FIRST + 1)       // lParam the item (with its children) or TVI_ROOT (all)
#define TVM_EXPAND (TVM_FIRST + 2)           // wParam TVE_*, lParam the item
#define TVM_GETITEMRECT (TVM_FIRST + 4)      // wParam TRUE: the text only; lParam RECT* holding the item
#define TVM_GETCOUNT (TVM_FIRST + 5)
#define TVM_GETINDENT (TVM_FIRST + 6)
#define TVM_SETINDENT (TVM_FIRST + 7)
#define TVM_GETIMAGELIST (TVM_FIRST + 8)     // wParam TVSIL_*
#define TVM_SETIMAGELIST (TVM_FIRST + 9)     // wParam TVSIL_*, lParam the list; answers the old one
#define TVM_GETNEXTITEM (TVM_FIRST + 10)     // wParam TVGN_*, lParam the item
#define TVM_SELECTITEM (TVM_FIRST + 11)      // wParam TVGN_CARET, TVGN_DROPHILITE or TVGN_FIRSTVISIBLE
#define TVM_GETITEMW (TVM_FIRST + 62)
#define TVM_SETITEMW (TVM_FIRST + 63)
#define TVM_EDITLABELW (TVM_FIRST + 65)      // lParam the item; answers the edit window
#define TVM_GETEDITCONTROL (TVM_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TVM_FIRST + 16) // whole items that fit the client area
#define TVM_HITTEST (TVM_FIRST + 17)         // lParam TVHITTESTINFO*
#define TVM_ENSUREVISIBLE (TVM_FIRST + 20)
#define TVM_ENDEDITLABELNOW (TVM_FIRST + 22) // wParam TRUE: cancel
#define TVM_SETITEMHEIGHT (TVM_FIRST + 27)   // wParam the height, -1 the default; answers the old one
#define TVM_GETITEMHEIGHT (TVM_FIRST + 28)
#define TVM_GETITEMSTATE (TVM_FIRST + 39)    // wParam the item, lParam the state mask
#define TVM_INSERTITEM TVM_INSERTITEMW
#define TVM_GETITEM TVM_GETITEMW
#define TVM_SETITEM TVM_SETITEMW
#define TVM_EDITLABEL TVM_EDITLABELW

// ---- arguments of the messages ----
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

// Where a point lies (TVHITTESTINFO flags).
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

struct TVHITTESTINFO {
    POINT pt; // client coordinates
    UINT flags;
    HTREEITEM hItem;
};
using LPTVHITTESTINFO = TVHITTESTINFO*;

// ---- notifications (WM_NOTIFY to the parent) and their records ----
#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGINGW (TVN_FIRST - 50)    // NMTREEVIEWW; answer TRUE to refuse
#define TVN_SELCHANGEDW (TVN_FIRST - 51)     // NMTREEVIEWW
#define TVN_ITEMEXPANDINGW (TVN_FIRST - 54)  // NMTREEVIEWW; answer TRUE to refuse
#define TVN_ITEMEXPANDEDW (TVN_FIRST - 55)   // NMTREEVIEWW
#define TVN_DELETEITEMW (TVN_FIRST - 58)     // NMTREEVIEWW, itemOld is the item
#define TVN_BEGINLABELEDITW (TVN_FIRST - 59) // NMTVDISPINFOW; answer TRUE to refuse
#define TVN_ENDLABELEDITW (TVN_FIRST - 60)   // NMTVDISPINFOW; pszText null when cancelled; TRUE keeps the text
#define TVN_KEYDOWN (TVN_FIRST - 12)         // NMTVKEYDOWN
#define TVN_ITEMCHANGINGW (TVN_FIRST - 17)   // NMTVITEMCHANGE; answer TRUE to refuse
#define TVN_ITEMCHANGEDW (TVN_FIRST - 19)    // NMTVITEMCHANGE
#define TVN_SELCHANGING TVN_SELCHANGINGW
#define TVN_SELCHANGED TVN_SELCHANGEDW
#define TVN_ITEMEXPANDING TVN_ITEMEXPANDINGW
#define TVN_ITEMEXPANDED TVN_ITEMEXPANDEDW
#define TVN_DELETEITEM TVN_DELETEITEMW
#define TVN_BEGINLABELEDIT TVN_BEGINLABELEDITW
#define TVN_ENDLABELEDIT TVN_ENDLABELEDITW
#define TVN_ITEMCHANGING TVN_ITEMCHANGINGW
#define TVN_ITEMCHANGED TVN_ITEMCHANGEDW

// The cause of a selection change (NMTREEVIEWW action).
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

struct NMTREEVIEWW {
    NMHDR hdr;
    UINT action; // TVC_* for selections, TVE_* for expansions
    TVITEMW itemOld;
    TVITEMW itemNew;
    POINT ptDrag;
};
using LPNMTREEVIEWW = NMTREEVIEWW*;
using NMTREEVIEW = NMTREEVIEWW;
using LPNMTREEVIEW = NMTREEVIEWW*;

struct NMTVDISPINFOW {
    NMHDR hdr;
    TVITEMW item;
};
using LPNMTVDISPINFOW = NMTVDISPINFOW*;
using NMTVDISPINFO = NMTVDISPINFOW;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

struct NMTVITEMCHANGE {
    NMHDR hdr;
    UINT uChanged; // TVIF_STATE
    HTREEITEM hItem;
    UINT uStateNew;
    UINT uStateOld;
    LPARAM lParam;
};

// NM_CUSTOMDRAW record: the item's text and text-background colours may be changed at
// CDDS_ITEMPREPAINT.
struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iLevel; // 0 for top-level items
};
using LPNMTVCUSTOMDRAW = NMTVCUSTOMDRAW*;
