// Test-facing calls of the X11 driver: the X window behind a window, the X errors seen, and
// the clipboard hooks that the clipboard floor drives (so that tests can drive them
// directly). Everything answers "nothing" when the X11 driver is not the driver. The layer
// itself never calls them: it reaches the driver through wm/driver.h.
#pragma once

#include <vector>

#include "platform/types.h"
#include "platform/wm/driver.h"

extern "C" {
// The X window id of a window, 0 when there is none.
PLATFORM_API unsigned long WINAPI PlatformX11Window(HWND hwnd);
// X errors recorded since the process started (none is fatal).
PLATFORM_API unsigned long WINAPI PlatformX11ErrorCount();
// Returns once the server has drawn everything the layer sent it, so that a test reading
// pixels through a connection of its own sees them (X orders requests per connection only).
PLATFORM_API void WINAPI PlatformX11SyncDrawing();
// Replaces the clipboard source the driver serves from (null: an empty one), as the
// clipboard floor sets it at load time.
PLATFORM_API void WINAPI PlatformX11SetClipboardSource(const platform::wm::ClipboardSource* source);
// The driver's clipboard hooks: this thread takes the display's clipboard; another owner's
// data in a format of ours.
PLATFORM_API void WINAPI PlatformX11ClipboardAcquired(HWND owner);
PLATFORM_API BOOL WINAPI PlatformX11ClipboardFetch(UINT format, std::vector<BYTE>* data);
}
