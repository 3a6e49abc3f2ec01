// Drawing outlines with a DC's pen. Internal to the layer.
#pragma once

#include <vector>

#include "platform/gdi/point_f.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

// The surface point of a logical point.
POINT SurfacePoint(DeviceContext& dc, LONG x, LONG y);
// Whether the DC's pen draws anything.
bool PenVisible(DeviceContext& dc);
// The pen's pixels along the points (surface coordinates) into `on`, and the gaps of a styled
// pen in opaque background mode into `gaps`.
void PenCoverage(DeviceContext& dc, const std::vector<POINT>& pts, bool closed, Coverage& on, Coverage& gaps);
// The same along points with fractions (surface coordinates): one-pixel pens round them to pixels.
void PenCoverageF(DeviceContext& dc, const std::vector<PointF>& pts, bool closed, Coverage& on,
                  Coverage& gaps);
// Paints what PenCoverage gave: the gaps in the background colour, the pen in its colour.
void PaintPen(DeviceContext& dc, const Coverage& on, const Coverage& gaps);

} // namespace platform::gdi
