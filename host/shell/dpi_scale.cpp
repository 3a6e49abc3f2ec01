/*
 * Asks a throwaway memory device context for its LOGPIXELSX; 120 gives 1.25.
 */
#include "host/shell/dpi_scale.h"

#include "platform/windows.h"

float GetDpiScale() {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) throw "win32";
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    DeleteDC(dc);
    return static_cast<float>(dpi) / 96.0f;
}
