/*
 * Turns an outline's points into vertices and back, point for point in the same order.
 */
#include "plugins/korvath/common/straight_outline_vertices.h"

namespace korvath {

void AppendStraightOutline(const std::vector<sys::Point2d>& outline,
                           std::vector<std::vector<sys::PolyVertex>>* lists)
{
    std::vector<sys::PolyVertex> vertices;
    vertices.reserve(outline.size());
    for (const sys::Point2d& p : outline)
        vertices.emplace_back(p);
    // An empty outline still adds an empty list, so the lists grow by exactly one at each call.
    lists->push_back(std::move(vertices));
}

std::vector<sys::Point2d> VertexPoints(const std::vector<sys::PolyVertex>& polyline)
{
    std::vector<sys::Point2d> points;
    points.reserve(polyline.size());
    for (const sys::PolyVertex& v : polyline)
        points.push_back(v.point);
    return points;
}

} // namespace korvath
