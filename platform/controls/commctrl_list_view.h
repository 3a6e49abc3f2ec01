// The list view "SysListView32" (its report view): styles, extended styles, the item and
// column records, messages, hit-test flags and notification codes with their records, with
// the usual numeric values.
//
// Index: class and styles - item record - column record - messages - arguments of the
// messages - notifications and their records.
#pragma once

#include "platform/controls/commctrl_custom_draw.h"
#include "platform/controls/commctrl_image_list.h"
#include "platform/controls/commctrl_tooltip.h"
#include "platform/types.h"
#include "platform/user/message.h"

// ---- class and styles ----
#define WC_LISTVIEWW L"SysListView32"
#define WC_LISTVIEW WC_LISTVIEWW

#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SHAREIMAGELISTS 0x0040 // the caller keeps its image lists; otherwise the list destroys them
#define LVS_NOLABELWRAP 0x0080
#define LVS_OWNERDATA 0x1000 // the parent holds the items (LVM_SETITEMCOUNT, LVN_GETDISPINFO)
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000 // the titles are not buttons: no LVN_COLUMNCLICK

#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020

// ---- item record ----
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVIF_NORECOMPUTE 0x0800
#define LVIF_DI_SETITEM 0x1000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000 // with LVS_EX_CHECKBOXES: 1 unchecked, 2 checked
#ifndef INDEXTOSTATEIMAGEMASK
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)
#endif

// The image asked of the parent (LVN_GETDISPINFO).
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)

struct LVITEMW {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText; // LPSTR_TEXTCALLBACKW: asked of the parent
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    UINT* puColumns;
    int* piColFmt;
    int iGroup;
};
using LPLVITEMW = LVITEMW*;
using LVITEM = LVITEMW;

// ---- column record ----
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003

struct LVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
    int cxMin;
    int cxDefault;
    int cxIdeal;
};
using LPLVCOLUMNW = LVCOLUMNW*;
using LVCOLUMN = LVCOLUMNW;

// ---- messages ----
#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)   // lParam the colour or CLR_NONE
#define LVM_GETIMAGELIST (LVM_FIRST + 2) // wParam LVSIL_*
#define LVM_SETIMAGELIST (LVM_FIRST + 3) // wParam LVSIL_*, lParam the list; answers the old one
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8) // wParam the index
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11) // wParam the LVIS_* bits asked of the parent
#define LVM_GETNEXTITEM (LVM_FIRST + 12)     // wParam the start (-1: from the first), lParam LVNI_*
#define LVM_GETITEMRECT (LVM_FIRST + 14)     // wParam the index, lParam RECT* whose left is LVIR_*
#define LVM_HITTEST (LVM_FIRST + 18)         // lParam LVHITTESTINFO*; answers the item or -1
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)   // wParam the index, lParam TRUE: partly visible is enough
#define LVM_SCROLL (LVM_FIRST + 20)          // wParam dx, lParam dy in pixels
#define LVM_REDRAWITEMS (LVM_FIRST + 21)     // wParam the first, lParam the last
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30) // wParam the column, lParam the width or LVSCW_*
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40) // whole rows that fit below the header
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43) // wParam the index (-1: every item), lParam LVITEMW*
#define LVM_GETITEMSTATE (LVM_FIRST + 44) // wParam the index, lParam the mask
#define LVM_SETITEMCOUNT (LVM_FIRST + 47) // wParam the count, lParam LVSICF_*
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54) // wParam the mask (0: all), lParam the styles
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56) // wParam the item, lParam RECT*: top the subitem, left LVIR_*
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57) // lParam LVHITTESTINFO*
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77) // answers the new index or -1
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97) // wParam the index; answers the new index or -1
#define LVM_GETITEMTEXTW (LVM_FIRST + 115) // wParam the item, lParam LVITEMW* (iSubItem, buffer)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116) // wParam the item, lParam LVITEMW* (iSubItem, text)
#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW

// ---- arguments of the messages ----
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVSICF_NOINVALIDATEALL 0x00000001
#define LVSICF_NOSCROLL 0x00000002

// Where a point lies (LVHITTESTINFO flags).
#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

struct LVHITTESTINFO {
    POINT pt; // client coordinates
    UINT flags;
    int iItem;
    int iSubItem;
    int iGroup;
};
using LPLVHITTESTINFO = LVHITTESTINFO*;

// ---- notifications (WM_NOTIFY to the parent) and their records ----
#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)   // NMLISTVIEW; answer TRUE to refuse the change
#define LVN_ITEMCHANGED (LVN_FIRST - 1)    // NMLISTVIEW; iItem -1: every item
#define LVN_INSERTITEM (LVN_FIRST - 2)     // NMLISTVIEW
#define LVN_DELETEITEM (LVN_FIRST - 3)     // NMLISTVIEW
#define LVN_DELETEALLITEMS (LVN_FIRST - 4) // NMLISTVIEW; answer TRUE for no LVN_DELETEITEM per item
#define LVN_COLUMNCLICK (LVN_FIRST - 8)    // NMLISTVIEW, iSubItem the column
#define LVN_ODCACHEHINT (LVN_FIRST - 13)   // NMLVCACHEHINT: the rows about to be painted
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)  // NMITEMACTIVATE
#define LVN_KEYDOWN (LVN_FIRST - 55)       // NMLVKEYDOWN
#define LVN_GETDISPINFOW (LVN_FIRST - 77)  // NMLVDISPINFOW: fill the fields of item.mask
#define LVN_GETDISPINFO LVN_GETDISPINFOW

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged; // LVIF_* of what changed
    POINT ptAction;
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK, NM_DBLCLK, NM_RCLICK and LVN_ITEMACTIVATE.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags; // LVKF_*
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

#define LVKF_ALT 0x0001
#define LVKF_CONTROL 0x0002
#define LVKF_SHIFT 0x0004

struct NMLVDISPINFOW {
    NMHDR hdr;
    LVITEMW item;
};
using LPNMLVDISPINFOW = NMLVDISPINFOW*;
using NMLVDISPINFO = NMLVDISPINFOW;

struct NMLVCACHEHINT {
    NMHDR hdr;
    int iFrom;
    int iTo;
};
using LPNMLVCACHEHINT = NMLVCACHEHINT*;

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;

// NM_CUSTOMDRAW record: at CDDS_ITEMPREPAINT and CDDS_ITEMPREPAINT | CDDS_SUBITEM the parent
// may change clrText and clrTextBk, select a font (answer CDRF_NEWFONT) or draw the item or
// cell itself (CDRF_SKIPDEFAULT). Clearing CDIS_SELECTED from uItemState draws a selected
// item in the parent's colours.
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iSubItem;
    DWORD dwItemType;
    COLORREF clrFace;
    int iIconEffect;
    int iIconPhase;
    int iPartId;
    int iStateId;
    RECT rcText;
    UINT uAlign;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;
