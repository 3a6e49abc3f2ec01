// The status bar ("msctls_statusbar32"): styles, the common-control placement styles,
// messages and text drawing types.
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"

#define STATUSCLASSNAMEW L"msctls_statusbar32"

// Placement styles shared by the bar-like common controls.
#define CCS_TOP 0x00000001L
#define CCS_NOMOVEY 0x00000002L
#define CCS_BOTTOM 0x00000003L
#define CCS_NORESIZE 0x00000004L
#define CCS_NOPARENTALIGN 0x00000008L
#define CCS_ADJUSTABLE 0x00000020L
#define CCS_NODIVIDER 0x00000040L
#define CCS_VERT 0x00000080L

// Status-bar styles.
#define SBARS_SIZEGRIP 0x0100
#define SBARS_TOOLTIPS 0x0800

// Messages.
#define SB_SETPARTS (WM_USER + 4)
#define SB_GETPARTS (WM_USER + 6)
#define SB_GETBORDERS (WM_USER + 7)
#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_SIMPLE (WM_USER + 9)
#define SB_GETRECT (WM_USER + 10)
#define SB_SETTEXTW (WM_USER + 11)
#define SB_GETTEXTLENGTHW (WM_USER + 12)
#define SB_GETTEXTW (WM_USER + 13)
#define SB_ISSIMPLE (WM_USER + 14)

// Drawing types (high byte of SB_SETTEXTW's wParam; its low byte is the part).
#define SBT_NOBORDERS 0x0100
#define SBT_POPOUT 0x0200
#define SBT_RTLREADING 0x0400
#define SBT_NOTABPARSING 0x0800
#define SBT_OWNERDRAW 0x1000

// The part of the simple mode (SB_SIMPLE).
#define SB_SIMPLEID 0x00FF
