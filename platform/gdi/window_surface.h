// The pixels of a window as the display driver describes them (platform::wm::SurfaceInfo),
// seen as a PixelSurface. Internal to the layer.
//
// Memory surfaces (the null driver, or a driver's own backing store) are drawn on in place.
// Xlib surfaces are drawn through a copy: before GDI touches a rectangle it reads the
// window's current pixels into the copy (so raster operations such as XOR see what is on
// the screen, GL drawing included), and after it writes the rectangle back.
#pragma once

#include <memory>

#include "platform/gdi/pixel_surface.h"
#include "platform/wm/driver.h"

namespace platform::gdi {

// Null for Kind::None or an unusable description.
std::shared_ptr<PixelSurface> MakeWindowSurface(const platform::wm::SurfaceInfo& info);

} // namespace platform::gdi
