// Edges and system-coloured fills in surface coordinates, for DrawEdge and DrawFrameControl.
// Internal to the layer.
#pragma once

#include "platform/gdi/raster.h"

namespace platform::gdi {

// Fills a surface rectangle with a system colour.
void PaintSysColor(DeviceContext& dc, const RECT& r, int colorIndex);
// Paints a mask in a system colour.
void PaintSysColor(DeviceContext& dc, const Coverage& c, int colorIndex);
// DrawEdge on a surface rectangle (BF_DIAGONAL is ignored); answers the rectangle inside the
// rings on the sides drawn.
RECT PaintEdge(DeviceContext& dc, const RECT& r, UINT edge, UINT flags);

} // namespace platform::gdi
