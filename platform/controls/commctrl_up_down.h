// The up-down control "msctls_updown32": styles, the acceleration record, messages and the
// UDN_DELTAPOS notification with its record, with the usual numeric values.
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"

#define UPDOWN_CLASSW L"msctls_updown32"
#define UPDOWN_CLASS UPDOWN_CLASSW

#define UDS_WRAP 0x0001        // past one end of the range to the other
#define UDS_SETBUDDYINT 0x0002 // the buddy window shows the position as its text
#define UDS_ALIGNRIGHT 0x0004  // sits at the buddy's right edge, the buddy made narrower
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010   // the previous window in the Z order becomes the buddy
#define UDS_ARROWKEYS 0x0020   // the buddy's Up and Down keys step the position
#define UDS_HORZ 0x0040        // left and right arrows, WM_HSCROLL
#define UDS_NOTHOUSANDS 0x0080 // no thousands separator in the buddy's text

#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)

// Steps of a held arrow: after nSec seconds the step is nInc.
struct UDACCEL {
    UINT nSec;
    UINT nInc;
};
using LPUDACCEL = UDACCEL*;

#define UDM_SETRANGE (WM_USER + 101) // lParam MAKELONG(max, min) of 16-bit values
#define UDM_GETRANGE (WM_USER + 102) // answers MAKELONG(max, min)
#define UDM_SETPOS (WM_USER + 103)   // lParam MAKELONG(pos, 0); answers the old one
#define UDM_GETPOS (WM_USER + 104)   // answers MAKELONG(pos, error)
#define UDM_SETBUDDY (WM_USER + 105) // wParam the buddy; answers the old one
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107) // wParam the count, lParam UDACCEL[]
#define UDM_GETACCEL (WM_USER + 108) // wParam the room, lParam UDACCEL[]; answers the count
#define UDM_SETBASE (WM_USER + 109)  // wParam 10 or 16; answers the old base, 0 when refused
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111) // wParam the minimum, lParam the maximum
#define UDM_GETRANGE32 (WM_USER + 112) // wParam int* minimum, lParam int* maximum
#define UDM_SETPOS32 (WM_USER + 113)   // lParam the position; answers the old one
#define UDM_GETPOS32 (WM_USER + 114)   // lParam BOOL* set when the buddy's text is no number

#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1) // NMUPDOWN; answer TRUE to refuse the step

struct NMUPDOWN {
    NMHDR hdr;
    int iPos;   // the position now
    int iDelta; // the step proposed
};
using LPNMUPDOWN = NMUPDOWN*;
