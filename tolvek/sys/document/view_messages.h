// The two registered messages through which the command thread and the pick thread reach
// the UI thread's view window, and the codes "DocumentA_Ivoke" carries.
//
//   "DocumentA_Ivoke"  wParam: the code in its low byte; bit 0x10000 marks a record that the
//                      receiver frees. lParam: the code's argument. Sent (SendMessageW) by
//                      the document and the editor, posted by the pick thread.
//   "DocumentA_Ivoke2" wParam: a function taking one pointer-sized argument; lParam: that
//                      argument. The UI thread answers the function's result.
//
// The host registers both at its static initialisation (RegisterViewMessages); every copy of
// the library reads the same numbers, since a name always gives the same number.
#pragma once

#include <cstdint>

#include "platform/windows.h"

namespace sys {

class RegionSet;
class WorldDraw;
struct Bound2d;

// The codes of "DocumentA_Ivoke".
enum ViewMessageCode : int {
    kViewDatabaseChanged = 1, // change bits: host notification, backup mark, redraw
    kViewInstallTool = 2,     // a tool, null for the default tool, or 1: back to the default tool
    kViewShowSnap = 3,        // a SnapRecord from the pick thread
    kViewNothing = 4,
    kViewRunCommand = 5,      // a command function, run on the UI thread
    kViewStandardView = 6,    // a standard view number
    kViewShowDialog = 7,      // a form; the host's view handles it before the document
    kViewRegionOutlines = 8,  // a RegionOutlineRequest
    kViewClearSelection = 9,
    kViewPlanAt = 10,         // a Point2d: the view's translation becomes minus it
    kViewHideDrawingLayer = 11,
    kViewDropCachedDrawing = 12,
    kViewDisplayMode = 13,    // the host's view handles it before the document
    // Posted by a command thread that ends while the document is stopping it (lParam: its
    // thread id), so that a command queued behind it starts.
    kViewCommandEnded = 0x40,
    kViewDrawOutlines = 88,   // an OutlineDrawRequest
};

// wParam bit: the receiver frees the record in lParam.
inline constexpr WPARAM kViewMessageOwnsRecord = 0x10000;

// Function run on the UI thread through "DocumentA_Ivoke2".
using ViewThreadFunction = LRESULT (*)(LPARAM argument);

// Registers both messages; the host calls it once at start. Safe to call again.
void RegisterViewMessages();
// The two numbers (registered on first use when the host has not done so).
UINT DocumentIvokeMessage();
UINT DocumentIvoke2Message();

// View message 8: the closed outlines of the current floor's entities go into the region
// set. classNames: null, or a null-terminated list (at most 255) of classes an entity must
// be a kind of. box: null, or only outlines whose 2D box meets it.
struct RegionOutlineRequest {
    RegionSet* regions = nullptr;
    const char* const* classNames = nullptr;
    const Bound2d* box = nullptr;
};

// View message 88: the same walk, every outline drawn into the sink as a closed polyline.
struct OutlineDrawRequest {
    WorldDraw* draw = nullptr;
    const char* const* classNames = nullptr;
};

} // namespace sys
