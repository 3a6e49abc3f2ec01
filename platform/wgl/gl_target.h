// What a device context is to OpenGL: which kind of context can draw on it (wgl.h) and
// what that kind needs to know of it. Internal to platform/wgl.
#pragma once

#include "platform/types.h"

namespace platform::wgl {

enum class TargetKind {
    None,      // not a DC, or nothing OpenGL can draw on
    Window,    // GLX straight onto the window's X window
    Offscreen, // an off-screen buffer read back into the DC's pixels
};

// The facts of a DC that need no display: read under the GDI lock.
struct DcFacts {
    bool valid = false; // hdc is a DC
    HWND hwnd = nullptr;
    bool hasPixels = false; // a colour surface to read a picture back into
    int width = 0;          // what the DC can draw on, in device pixels
    int height = 0;
};

struct Target {
    TargetKind kind = TargetKind::None;
    HDC hdc = nullptr;
    DcFacts dc;
    unsigned long xid = 0;      // Window: the X window
    unsigned long visualId = 0; // Window: its visual
};

DcFacts FactsOf(HDC hdc);
// Asks the display driver for a window DC's native window and its visual.
Target TargetOf(HDC hdc);

} // namespace platform::wgl
