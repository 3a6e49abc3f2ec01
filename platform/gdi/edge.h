// Three-dimensional edges and the frame controls (buttons, caption buttons, scroll arrows,
// menu marks) drawn in the system colours.
#pragma once

#include "platform/types.h"

// Edge kinds: an outer and an inner ring, each raised or sunken.
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)

// Edge flags.
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_DIAGONAL 0x0010
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

// Frame control types.
#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFC_POPUPMENU 5

// States: the glyph (low bits, by type) and modifiers.
#define DFCS_CAPTIONCLOSE 0x0000
#define DFCS_CAPTIONMIN 0x0001
#define DFCS_CAPTIONMAX 0x0002
#define DFCS_CAPTIONRESTORE 0x0003
#define DFCS_CAPTIONHELP 0x0004
#define DFCS_MENUARROW 0x0000
#define DFCS_MENUCHECK 0x0001
#define DFCS_MENUBULLET 0x0002
#define DFCS_MENUARROWRIGHT 0x0004
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_SCROLLLEFT 0x0002
#define DFCS_SCROLLRIGHT 0x0003
#define DFCS_SCROLLCOMBOBOX 0x0005
#define DFCS_SCROLLSIZEGRIP 0x0008
#define DFCS_SCROLLSIZEGRIPRIGHT 0x0010
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIOIMAGE 0x0001
#define DFCS_BUTTONRADIOMASK 0x0002
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTON3STATE 0x0008
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400
#define DFCS_TRANSPARENT 0x0800
#define DFCS_HOT 0x1000
#define DFCS_ADJUSTRECT 0x2000
#define DFCS_FLAT 0x4000
#define DFCS_MONO 0x8000

extern "C" {
// Draws up to two one-pixel rings inside the rectangle on the sides BF_LEFT .. BF_BOTTOM name:
// the outer ring first, then the inner one. Each ring's top and left lines take its top-left
// colour, its right and bottom lines (and the top-right and bottom-left corner pixels) its
// bottom-right colour:
//   raised outer: COLOR_3DLIGHT / COLOR_3DDKSHADOW    raised inner: COLOR_3DHILIGHT / COLOR_3DSHADOW
//   sunken outer: COLOR_3DSHADOW / COLOR_3DHILIGHT    sunken inner: COLOR_3DDKSHADOW / COLOR_3DLIGHT
// BF_SOFT swaps the top-left colours of the two rings; BF_FLAT draws the outer ring in
// COLOR_3DSHADOW and the inner one in COLOR_3DFACE, BF_MONO the outer ring in COLOR_WINDOWFRAME
// and the inner one in COLOR_WINDOW. BF_MIDDLE fills what the rings leave with COLOR_3DFACE
// (COLOR_WINDOW with BF_FLAT or BF_MONO); BF_ADJUST moves the sides drawn inwards by the rings'
// width. BF_DIAGONAL is not offered (FALSE).
PLATFORM_API BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags);
// A standard control part in the rectangle, its glyph scaled to the rectangle's shorter side:
//   DFC_BUTTON: DFCS_BUTTONPUSH (raised, sunken when DFCS_PUSHED or DFCS_CHECKED),
//     DFCS_BUTTONCHECK and DFCS_BUTTON3STATE (a sunken square, white or face-coloured when
//     pushed or inactive, a check mark when DFCS_CHECKED, grey for 3-state), DFCS_BUTTONRADIO
//     and DFCS_BUTTONRADIOIMAGE (a sunken circle, a dot when checked), DFCS_BUTTONRADIOMASK (a
//     black disc on white);
//   DFC_CAPTION: close, minimise, maximise, restore and help buttons;
//   DFC_SCROLL: the four arrows, the combo box arrow, and the size grip;
//   DFC_MENU and DFC_POPUPMENU: arrow, check mark and bullet, black on white (on nothing with
//     DFCS_TRANSPARENT), for use as a mask.
// DFCS_INACTIVE greys the glyph, DFCS_PUSHED sinks the button and moves the glyph by a pixel,
// DFCS_FLAT and DFCS_MONO flatten the edges, DFCS_ADJUSTRECT shrinks the rectangle of a push,
// caption or scroll button to what lies inside its edges.
PLATFORM_API BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState);
}
