// Figures (polylines with fractional surface coordinates) filled and outlined with a DC's brush
// and pen, and the figures of the shape calls: what paths, and shapes under a turning world
// transform, are drawn with. Internal to the layer.
#pragma once

#include <vector>

#include "platform/gdi/dc_object.h"

namespace platform::gdi {

using Figure = PathRecord::Figure;

// As Polygon paints: the brush fills by the DC's fill mode (every figure closed for it), the pen
// outlines each figure (closed ones back to their start), and the brush never lies under the pen.
void PaintFigures(DeviceContext& dc, const std::vector<Figure>& figures, bool fill, bool stroke);

// The outlines of Rectangle, Ellipse and RoundRect as closed figures. The box is [l, r] x [t, b]
// in GM_ADVANCED and one pixel less to the right and bottom in GM_COMPATIBLE, as the shapes are
// drawn.
Figure RectFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b);
Figure EllipseFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b);
Figure RoundRectFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b, LONG w, LONG h);

// Recording into an open path.
bool Recording(const DeviceContext& dc);
void RecordMoveTo(DeviceContext& dc, LONG x, LONG y);
void RecordLineTo(DeviceContext& dc, LONG x, LONG y);
void RecordFigure(DeviceContext& dc, Figure figure);
// Logical points as a figure.
Figure FigureOf(DeviceContext& dc, const POINT* pts, std::size_t n, bool closed);

} // namespace platform::gdi
