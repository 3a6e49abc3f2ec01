// The screen as the layer reports it: size, resolution and the area a maximized window
// covers. Internal to platform/drivers/x11.
#pragma once

#include "platform/drivers/x11/x11_headers.h"

namespace platform::drivers::x11 {

// The "Xft.dpi" resource of a resource-manager string (XResourceManagerString), rounded;
// 0 when absent or outside 24 to 960.
int DpiFromResources(const char* resources);
// The screen's pixels per inch from its size in millimetres; 0 when the server gives none.
int DpiFromSize(int pixels, int millimetres);

// Size, resolution (Xft.dpi, else the screen's millimetre size, else 96) and work area
// (_NET_WORKAREA of a window manager, else the whole screen).
wm::ScreenInfo ReadScreen(Display* display);

} // namespace platform::drivers::x11
