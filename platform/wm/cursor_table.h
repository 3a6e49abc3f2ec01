// The cursors the window manager knows: the shared system cursors and cursors made from
// images (the GDI floor's CreateIconIndirect makes them here). Internal to the layer.
#pragma once

#include "platform/wm/driver.h"

namespace platform::wm {

// A new cursor handle for an image; DestroyCursor frees it. Icons live here too (HICON and
// HCURSOR are one kind of handle): `icon` marks one; a `shared` image (LoadImageW with
// LR_SHARED, the system icons) lives as long as the process and DestroyCursor leaves it.
HCURSOR CreateImageCursor(const CursorShape& shape, bool icon = false, bool shared = false);
// A copy of a cursor's shape (`icon`: whether it is an icon); false for an unknown handle.
bool FindCursorShape(HCURSOR cursor, CursorShape* shape, bool* icon = nullptr);

} // namespace platform::wm
