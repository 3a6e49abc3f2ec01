// Starting and stopping GDI+.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

// Versions 1 and 2 are accepted; the token is never 0. Drawing works whether or not GDI+ was
// started (there is no background thread to start), but the program starts it as it must.
PLATFORM_API Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
PLATFORM_API void GdiplusShutdown(ULONG_PTR token);

} // namespace Gdiplus
