// The machinery behind BitBlt, StretchBlt, the DIB drawing calls and AlphaBlend: rectangles
// mapped from destination to source pixel by pixel. Internal to the layer; callers hold the
// GDI lock.
#pragma once

#include "platform/gdi/dc_object.h"

namespace platform::gdi {

// One axis of a stretch: destination coordinates dstLo .. dstLo + dstLen - 1 show source
// coordinates srcLo .. srcLo + srcLen - 1 (in reverse when mirrored), by nearest pixel.
struct BlitAxis {
    LONG dstLo = 0, dstLen = 0, srcLo = 0, srcLen = 0;
    bool mirror = false;
    // The source coordinate shown at destination coordinate v.
    LONG Map(LONG v) const;
};

// An axis from signed sizes (a negative size extends left or up from its origin); the
// destination and source are mirrored against each other when the signs differ.
BlitAxis MakeBlitAxis(LONG dst, LONG dstSize, LONG src, LONG srcSize);

// Where a logical rectangle (x, y, w, h) of a DC lies on its surface: the surface point of
// (x, y) and the signed sizes to the surface point of (x + w, y + h).
void MapLogicalRect(DeviceContext& dc, int x, int y, int w, int h, LONG& x0, LONG& dx, LONG& y0, LONG& dy);

// StretchBlt between two DCs (src null for operations without a source); `transparent`, when
// given, leaves the destination unchanged where the source has that colour.
BOOL StretchBetween(DeviceContext& dst, int xDest, int yDest, int wDest, int hDest, DeviceContext* src,
                    int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop, const UINT* transparent);

} // namespace platform::gdi
