// What a window manager says of the top-level windows it frames: the widths of their frames
// (_NET_FRAME_EXTENTS), the frame it would give a new window, the rectangle of a frame round a
// client area, and their maximized state. Internal to platform/drivers/x11.
#pragma once

#include "platform/drivers/x11/x11_connection.h"

namespace platform::drivers::x11 {

// The widths (left, top, right, bottom) of the frame the window manager gave `window`, each
// kept within reason, as the property is another client's. False when it has none.
bool ReadFrameExtents(const Connection& c, Window window, RECT* frame);

// The widths of a window manager's frame round a window, restored and maximized (a window
// manager may frame a maximized window thinner).
struct FrameWidths {
    RECT restored{};
    RECT maximized{};

    const RECT& Of(bool isMaximized) const { return isMaximized ? maximized : restored; }
};

// The frames the window manager gives a window of ours before it has framed any: asked about
// unmapped windows of the usual kind, one restored and one maximized
// (_NET_REQUEST_FRAME_EXTENTS), its answers waited for a moment. No frame from a window
// manager that does not answer such requests; the restored frame for a maximized window when
// it answers only for that.
FrameWidths GuessFrames(Connection& c);

// The outer rectangle of a frame of those widths round `client`, and the client area inside
// a frame of those widths whose outer rectangle is `window`.
RECT FrameAround(const RECT& client, const RECT& frame);
RECT ClientWithin(const RECT& window, const RECT& frame);

// The atom list `property` of `on` names both maximized states (_NET_WM_STATE_MAXIMIZED_VERT
// and _HORZ): of the root's _NET_SUPPORTED, the window manager maximizes windows; of a
// window's _NET_WM_STATE, it has the window maximized.
bool NamesBothMaximizedStates(const Connection& c, Window on, Atom property);

} // namespace platform::drivers::x11
