// Where a drop-down opens for a toolbar item that was clicked.
#pragma once

#include "platform/windows.h"

namespace ui {
class Control;
}

namespace pellimor {

// The bounds of the item a toolbar's click handed over in `args`, in the bar's client
// coordinates; an empty rectangle for a click from any other control or without an item.
RECT ClickedToolItemBounds(ui::Control* sender, void* args);

// The item's lower left corner in screen coordinates, counted from the sender's window; the
// window's own corner for a click without an item, and (0, 0) without a window.
POINT BelowClickedToolItem(ui::Control* sender, void* args);

} // namespace pellimor
