#include "plugins/korvath/common/straight_outline_vertices.h"

namespace korvath {

void AppendStraightOutline(const std::vector<sys::Point2d>& outline,
                           std::vector<std::vector<sys::PolyVertex>>* lists)
{
    std::vector<sys::PolyVertex> vertices;
    vertices.reserve(outline.size());
    for (const sys::Point2d& p : outline)
        vertices.emplace_back(p);
    lists->push_back(std::move(vertices));
}

} // namespace korvath
