// The header control "SysHeader32": styles, the item record, messages, hit-test flags and
// notification codes with their records, with the usual numeric values.
//
// Index: class and styles - item record - layout and hit testing - messages - notifications.
#pragma once

#include "platform/controls/commctrl_image_list.h"
#include "platform/types.h"
#include "platform/user/message.h"
#include "platform/user/window.h"

// ---- class and styles ----
#define WC_HEADERW L"SysHeader32"
#define WC_HEADER WC_HEADERW

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002  // items are push buttons: clicks send HDN_ITEMCLICK
#define HDS_HOTTRACK 0x0004 // the item under the pointer is drawn hot
#define HDS_HIDDEN 0x0008   // HDM_LAYOUT gives the header no height
#define HDS_FULLDRAG 0x0080 // widths change while a divider is dragged, not only at its end

// ---- item record ----
// Which fields of HDITEMW are meant.
#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080
#define HDI_STATE 0x0200

// Formats (fmt).
#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_SORTDOWN 0x0200 // a downward arrow: sorted descending
#define HDF_SORTUP 0x0400   // an upward arrow: sorted ascending
#define HDF_IMAGE 0x0800    // draws iImage of the header's image list
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000 // the parent draws the item (WM_DRAWITEM, ODT_HEADER)

#define ODT_HEADER 100

struct HDITEMW {
    UINT mask;
    int cxy; // the width
    LPWSTR pszText;
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
    UINT type;
    void* pvFilter;
    UINT state;
};
using LPHDITEMW = HDITEMW*;
using HDITEM = HDITEMW;

// ---- layout and hit testing ----
// HDM_LAYOUT: prc is the rectangle the header is to take its place in (its top moves below
// the header); pwpos receives the header's place.
struct HDLAYOUT {
    RECT* prc;
    WINDOWPOS* pwpos;
};
using LPHDLAYOUT = HDLAYOUT*;

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008 // on the divider of an item of width 0
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

struct HDHITTESTINFO {
    POINT pt; // client coordinates
    UINT flags;
    int iItem;
};
using LPHDHITTESTINFO = HDHITTESTINFO*;

// ---- messages ----
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)   // wParam the index
#define HDM_LAYOUT (HDM_FIRST + 5)       // lParam HDLAYOUT*
#define HDM_HITTEST (HDM_FIRST + 6)      // lParam HDHITTESTINFO*; answers the item or -1
#define HDM_GETITEMRECT (HDM_FIRST + 7)  // wParam the index, lParam RECT*
#define HDM_SETIMAGELIST (HDM_FIRST + 8) // lParam the list (not owned); answers the old one
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_INSERTITEMW (HDM_FIRST + 10) // wParam the index, lParam HDITEMW*; answers the new index or -1
#define HDM_GETITEMW (HDM_FIRST + 11)    // wParam the index, lParam HDITEMW*
#define HDM_SETITEMW (HDM_FIRST + 12)    // wParam the index, lParam HDITEMW*
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW

// ---- notifications (WM_NOTIFY to the parent) ----
#define HDN_FIRST (0U - 300U)
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)    // NMHEADERW; answer TRUE to refuse the change
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)     // NMHEADERW
#define HDN_ITEMCLICKW (HDN_FIRST - 22)       // NMHEADERW; HDS_BUTTONS only
#define HDN_ITEMDBLCLICKW (HDN_FIRST - 23)    // NMHEADERW
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25) // NMHEADERW, iItem the item left of the divider
#define HDN_BEGINTRACKW (HDN_FIRST - 26)      // NMHEADERW; answer TRUE to forbid the drag
#define HDN_ENDTRACKW (HDN_FIRST - 27)        // NMHEADERW, pitem->cxy the final width
#define HDN_TRACKW (HDN_FIRST - 28)           // NMHEADERW, pitem->cxy the width now; TRUE ends the drag
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_ITEMDBLCLICK HDN_ITEMDBLCLICKW
#define HDN_DIVIDERDBLCLICK HDN_DIVIDERDBLCLICKW
#define HDN_BEGINTRACK HDN_BEGINTRACKW
#define HDN_ENDTRACK HDN_ENDTRACKW
#define HDN_TRACK HDN_TRACKW

struct NMHEADERW {
    NMHDR hdr;
    int iItem;
    int iButton; // 0 the left button
    HDITEMW* pitem;
};
using LPNMHEADERW = NMHEADERW*;
using NMHEADER = NMHEADERW;
using LPNMHEADER = NMHEADERW*;
