// The style bits of bars and docking panes, and the docking modes of the frame. A bar's
// style word keeps its window styles in the high word and these bits in the low word; the
// bar keeps the low word to itself.
#pragma once

#include "platform/afx/control_bar_styles.h"
#include "platform/types.h"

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
