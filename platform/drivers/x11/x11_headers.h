// The Xlib headers as the X11 driver includes them: after the layer's own headers, whose
// names some Xlib macros would otherwise replace. Internal to platform/drivers/x11.
#pragma once

#include "platform/wm/driver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// X.h names a XQueryBestSize class CursorShape; the driver interface has a type of that name.
#undef CursorShape
