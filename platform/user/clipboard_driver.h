// The clipboard's link to the display driver: the floor hands the driver its data (so that
// other programs can paste it) when the library loads. Tests that replace the driver's
// clipboard source with one of their own put the floor's back with this call.
#pragma once

#include "platform/types.h"

extern "C" {
// Makes the display driver serve and name formats from this process's clipboard.
PLATFORM_API void WINAPI PlatformLinkClipboardToDriver();
}
