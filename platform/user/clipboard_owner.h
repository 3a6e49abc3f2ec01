// What the window manager tells the clipboard about the end of windows, so that an owner
// that delayed rendering gets its last chance. Called without the window manager's lock.
// Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform {

// The window is being destroyed (before its WM_DESTROY): when it owns the clipboard and left
// formats unrendered, it gets WM_RENDERALLFORMATS; those it does not render then are gone.
void ClipboardOwnerDestroying(HWND hwnd);
// The window is gone (also when its thread ended): when it owned the clipboard, the data
// stays without an owner and its unrendered formats are gone.
void ClipboardOwnerGone(HWND hwnd);

} // namespace platform
