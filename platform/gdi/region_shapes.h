// Regions of shapes: polygons by their fill rule, ellipses and rounded rectangles, as the sets
// of pixels whose centres lie inside the shape (the pixels GDI fills for the same shape), and
// the pixels of a region as a coverage mask. Internal to the layer.
#pragma once

#include <vector>

#include "platform/gdi/rect_region.h"
#include "platform/gdi/shape_raster.h"

namespace platform::gdi {

// Pixel (x, y) is inside when (x + 0.5, y + 0.5) is, by the even-odd or the winding rule;
// vertices lie on pixel corners. Rows outside `rows` (when given) are left out.
RectRegion PolygonRegion(const std::vector<std::vector<PointF>>& polygons, bool winding,
                         const RECT* rows = nullptr);
RectRegion PolygonRegion(const std::vector<std::vector<POINT>>& polygons, bool winding);
// The ellipse inscribed in [l, r) x [t, b).
RectRegion EllipseRegion(LONG l, LONG t, LONG r, LONG b);
// [l, r) x [t, b) with its corners rounded by an ellipse of w x h (limited to the rectangle).
RectRegion RoundRectRegion(LONG l, LONG t, LONG r, LONG b, LONG w, LONG h);
// A mask of the region's pixels within `limit`.
void CoverageOf(const RectRegion& region, const RECT& limit, Coverage& out);
// The pixels of the region with a pixel outside it in the box of w columns to either side and
// h rows above and below: the frame FrameRgn paints.
RectRegion FrameOf(const RectRegion& region, LONG w, LONG h);

} // namespace platform::gdi
