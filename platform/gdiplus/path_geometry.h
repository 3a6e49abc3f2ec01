// Flattening of GraphicsPath figures to polygons, and point-in-polygon tests by fill mode.
// Internal to the layer.
#pragma once

#include <vector>

#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/matrix.h"

namespace platform::gdiplus {

struct Vec2 {
    double x, y;
};
using Polygon = std::vector<Vec2>;

// The figures of the path as closed polygons (an open figure is closed for filling),
// Beziers subdivided to within tolerance after the matrix (when given).
std::vector<Polygon> FlattenPath(const Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix, double tolerance);
bool PolygonsContain(const std::vector<Polygon>& polygons, Gdiplus::FillMode mode, double x, double y);

} // namespace platform::gdiplus
