// The standard controls' public interface: owner-draw records, common notification codes,
// and one header per control family (messages, styles, structs and notification codes with
// their usual numeric values), included below.
//
// Index: owner-draw records - common notification codes - control class names - family
// headers. Each family appends its #include line at the end of this file.
#pragma once

#include "platform/types.h"
#include "platform/user/window.h"
#include "platform/user/message.h"

// ---- owner-draw records (WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM) ----
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5

#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004

#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
#define ODS_COMBOBOXEDIT 0x1000
#define ODS_HOTLIGHT 0x0040
#define ODS_INACTIVE 0x0080
#define ODS_NOACCEL 0x0100
#define ODS_NOFOCUSRECT 0x0200

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
using PDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;
using PMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    ULONG_PTR itemData1;
    UINT itemID2;
    ULONG_PTR itemData2;
    DWORD dwLocaleId;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    ULONG_PTR itemData;
};
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;

// ---- common WM_NOTIFY codes ----
#define NM_FIRST (0U - 0U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)

// ---- class names of the basic controls ----
#define WC_BUTTONW L"Button"
#define WC_STATICW L"Static"
#define WC_EDITW L"Edit"
#define WC_SCROLLBARW L"ScrollBar"

// ---- families ----
#include "platform/controls/commctrl_button.h"
#include "platform/controls/commctrl_static.h"
#include "platform/controls/commctrl_edit.h"
#include "platform/controls/commctrl_scroll_bar.h"
#include "platform/controls/commctrl_list_box.h"
#include "platform/controls/commctrl_combo_box.h"
#include "platform/controls/commctrl_tab_control.h"
#include "platform/controls/commctrl_progress.h"
#include "platform/controls/commctrl_trackbar.h"
#include "platform/controls/commctrl_status_bar.h"
#include "platform/controls/commctrl_tooltip.h"
#include "platform/controls/commctrl_custom_draw.h"
#include "platform/controls/commctrl_image_list.h"
#include "platform/controls/commctrl_tree.h"
#include "platform/controls/commctrl_menu.h"
#include "platform/controls/commctrl_header.h"
#include "platform/controls/commctrl_list_view.h"
#include "platform/controls/commctrl_toolbar.h"
#include "platform/controls/commctrl_up_down.h"
#include "platform/controls/commctrl_init.h"
