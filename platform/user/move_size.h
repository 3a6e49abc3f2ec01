// Moving and sizing windows with the mouse or the keyboard: the edge codes of WM_SIZING and
// of WM_SYSCOMMAND SC_SIZE.
//
// The default window procedure runs the move/size loop for WM_SYSCOMMAND SC_MOVE and
// SC_SIZE. The low four bits of wParam say how the loop began: a hit-test code's edge
// (WMSZ_LEFT ... WMSZ_BOTTOMRIGHT for SC_SIZE, HTCAPTION for SC_MOVE) when a press on the
// frame started it, 0 when the keyboard did. A press on the caption sends SC_MOVE |
// HTCAPTION, a press on a sizing border SC_SIZE | (its hit code - HTLEFT + WMSZ_LEFT).
//
// Messages of the loop, in order: WM_GETMINMAXINFO (sizing only), WM_ENTERSIZEMOVE; for each
// step WM_MOVING or WM_SIZING (lParam: the proposed window rectangle in screen coordinates,
// which the window may change), then the WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED of the
// move itself; at the end WM_CAPTURECHANGED and WM_EXITSIZEMOVE. Esc puts the window back
// where it was, Enter or releasing the left button keeps it; arrow keys step 8 pixels.
#pragma once

#include "platform/types.h"

// wParam of WM_SIZING: the edge being dragged.
#define WMSZ_LEFT 1
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8
