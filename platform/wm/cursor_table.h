// The cursors the window manager knows: the shared system cursors and cursors made from
// images (the GDI floor's CreateIconIndirect makes them here). Internal to the layer.
#pragma once

#include "platform/wm/driver.h"

namespace platform::wm {

// A new cursor handle for an image; DestroyCursor frees it.
HCURSOR CreateImageCursor(const CursorShape& shape);
// A copy of a cursor's shape; false for an unknown handle.
bool FindCursorShape(HCURSOR cursor, CursorShape* shape);

} // namespace platform::wm
