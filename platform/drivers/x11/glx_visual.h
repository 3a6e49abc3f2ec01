// The X visual every window is made with: one that GLX can draw on with double-buffered
// RGBA and a depth buffer, so that a pixel format can be set on any window later. It is
// chosen from what the X server lists, without loading an OpenGL driver into the process.
// Internal to platform/drivers/x11; kept free of the layer's headers (the GL headers and
// the layer both define APIENTRY).
#pragma once

namespace platform::drivers::x11 {

// The id of such a visual of `screen` (a depth-24 TrueColor one preferred), the one that
// glXChooseFBConfig would give first, or 0 when the display has no GLX or no such visual.
// `display` is a Display*.
unsigned long ChooseGlxVisual(void* display, int screen);

} // namespace platform::drivers::x11
