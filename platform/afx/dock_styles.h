// The style bits of bars and docking panes, and the docking modes of the frame. A bar's
// style word keeps its window styles in the high word and these bits in the low word; the
// bar keeps the low word to itself.
#pragma once

#include "platform/types.h"

// Sides a bar sits on or may dock to.
#ifndef CBRS_ALIGN_LEFT
#define CBRS_ALIGN_LEFT 0x1000L
#endif
#ifndef CBRS_ALIGN_TOP
#define CBRS_ALIGN_TOP 0x2000L
#endif
#ifndef CBRS_ALIGN_RIGHT
#define CBRS_ALIGN_RIGHT 0x4000L
#endif
#ifndef CBRS_ALIGN_BOTTOM
#define CBRS_ALIGN_BOTTOM 0x8000L
#endif
#ifndef CBRS_ALIGN_ANY
#define CBRS_ALIGN_ANY 0xF000L
#endif
// Edges with a border line.
#ifndef CBRS_BORDER_LEFT
#define CBRS_BORDER_LEFT 0x0100L
#endif
#ifndef CBRS_BORDER_TOP
#define CBRS_BORDER_TOP 0x0200L
#endif
#ifndef CBRS_BORDER_RIGHT
#define CBRS_BORDER_RIGHT 0x0400L
#endif
#ifndef CBRS_BORDER_BOTTOM
#define CBRS_BORDER_BOTTOM 0x0800L
#endif
#ifndef CBRS_FLOAT_MULTI
#define CBRS_FLOAT_MULTI 0x0080L
#endif
#ifndef CBRS_LEFT
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#endif
#ifndef CBRS_TOP
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#endif
#ifndef CBRS_RIGHT
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#endif
#ifndef CBRS_BOTTOM
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#endif

// What a docking pane lets the user do with it.
#define AFX_CBRS_FLOAT 0x0001       // drag out of its side into a floating frame
#define AFX_CBRS_AUTOHIDE 0x0002    // pin button: collapse to a tab on its side
#define AFX_CBRS_RESIZE 0x0004      // a divider sizes it
#define AFX_CBRS_CLOSE 0x0008       // close button
#define AFX_CBRS_AUTO_ROLLUP 0x0010 // accepted
#define AFX_CBRS_REGULAR_TABS 0x0020
#define AFX_CBRS_OUTLOOK_TABS 0x0040
#define AFX_DEFAULT_DOCKING_PANE_STYLE (AFX_CBRS_FLOAT | AFX_CBRS_CLOSE | AFX_CBRS_RESIZE | AFX_CBRS_AUTOHIDE)

// How a dragged pane finds where it docks. Smart docking highlights the side it would take.
enum AFX_DOCK_TYPE { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };
