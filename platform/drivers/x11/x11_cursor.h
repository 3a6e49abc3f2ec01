// X cursors for the layer's cursors: system cursors from the cursor font (themed when the
// server's cursor theme has them) and image cursors through Xcursor. X cannot invert the
// screen under a cursor: an inverting pixel is drawn white with a black edge around it, the
// nearest look that shows on both dark and light ground. Internal to platform/drivers/x11.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drivers/x11/x11_headers.h"

namespace platform::drivers::x11 {

// Largest side of an image cursor taken; bigger images give the arrow instead.
constexpr int kMaxCursorSide = 256;

// The cursor-font shape (XC_*) of a system cursor id (IDC_*); the arrow for unknown ids.
unsigned int FontShapeOf(WORD systemId);
// A shape's pixels as Xcursor takes them (premultiplied ARGB, row by row). An inverting
// pixel is one that is fully transparent yet carries a colour (mask bit 1 over a non-black
// colour bit, as an AND/XOR cursor pair gives). Empty when the shape is unusable (no size,
// too big, pixel count not width times height).
std::vector<std::uint32_t> CursorImagePixels(const wm::CursorShape& shape);

// A new X cursor for the shape (system or image), or 0.
Cursor MakeCursor(Display* display, const wm::CursorShape& shape);
// A cursor that shows nothing (SetCursor(nullptr)).
Cursor MakeBlankCursor(Display* display, Window root);

} // namespace platform::drivers::x11
