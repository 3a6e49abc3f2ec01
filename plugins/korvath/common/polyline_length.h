// The length of a polyline of plan or space points: its segments' lengths summed from the
// first point on.
#pragma once

#include <cstddef>

namespace korvath {

// 0 for fewer than two points. Any list of points with size() and [] (a vector, a bar line's
// points).
template <class Points> double PolylineLength(const Points& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i].Subtract(points[i - 1]).Length();
    return length;
}

} // namespace korvath
