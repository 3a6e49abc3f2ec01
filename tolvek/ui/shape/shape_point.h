// The coordinates of the shape canvas: points of two 32-bit floats (the GDI+ layout) and
// bulged vertices {x, y, bulge} of three, packed in 12 bytes.
#pragma once

#include "platform/windows.h"

namespace ui {

using PointF = Gdiplus::PointF;

// The bulge belongs to the segment from this vertex to the next one: 0 straight, otherwise
// the tangent of a quarter of the included angle, positive counter-clockwise in a y-up frame.
struct BulgeVertex {
    float x = 0;
    float y = 0;
    float bulge = 0;
};
static_assert(sizeof(BulgeVertex) == 12, "a bulged vertex is three packed floats");

} // namespace ui
