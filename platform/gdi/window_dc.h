// DCs on the surfaces of windows, for the window manager's hooks (wm_hooks.cpp). Internal
// to the layer: programs see only HDC.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/pixel_surface.h"

namespace platform::gdi {

struct WindowDcTarget {
    HWND hwnd = nullptr;
    // The surface the window's pixels live on (a driver's); null: drawing does nothing.
    std::shared_ptr<PixelSurface> surface;
    // Where the DC's device point (0, 0) lies on the surface: the client area's corner.
    POINT origin{0, 0};
    // The client area in device coordinates, normally {0, 0, width, height}.
    RECT area{0, 0, 0, 0};
    // The visible part of the area in device coordinates (children and siblings cut out,
    // or the update region of a paint); none: all of the area.
    std::optional<std::vector<RECT>> visible;
};

// A new window DC with the default state (black pen, white brush, system font).
HDC CreateWindowDc(const WindowDcTarget& target);
// Points a window DC that lives on (a CS_OWNDC window's) at the target again, keeping its
// objects and attributes; FALSE when hdc is not a window DC.
BOOL RetargetWindowDc(HDC hdc, const WindowDcTarget& target);
// Frees a window DC; FALSE when hdc is not one.
BOOL ReleaseWindowDc(HDC hdc);

} // namespace platform::gdi
