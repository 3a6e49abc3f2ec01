// A window of the X server as a PixelSurface (kept apart so that no X header meets the
// layer's own names). Internal to the layer.
#pragma once

#include <functional>
#include <memory>

#include "platform/gdi/pixel_surface.h"

namespace platform::gdi {

// GDI reads the rectangles it is about to touch from the drawable into a copy and writes them
// back when done, so raster operations see what the window shows (GL drawing included).
// display, drawable and visual are what cairo_xlib_surface_create takes; `beforeRead` runs
// before each read from the drawable and `drew` after each write to it (either may be empty).
std::shared_ptr<PixelSurface> MakeXlibSurface(void* display, unsigned long drawable, void* visual, int width,
                                              int height, std::function<void()> beforeRead,
                                              std::function<void()> drew);

} // namespace platform::gdi
