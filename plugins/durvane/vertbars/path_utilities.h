// Two small path operations of the wall member that others call: reversing a vertex list with
// arcs (each arc keeps its shape, travelled the other way) and the orientation of three plan
// points.
#pragma once

#include <algorithm>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// Reverses the vertices; each arc's bulge moves to the vertex that now starts it, negated. The
// other fields travel with their vertex. Works on any vertex with a `bulge` member.
template <typename Vertex> void ReversePathVertices(std::vector<Vertex>& vertices) {
    const std::size_t n = vertices.size();
    if (n == 0) return;
    std::reverse(vertices.begin(), vertices.end());
    std::vector<decltype(vertices[0].bulge)> bulges;
    bulges.reserve(n);
    for (const Vertex& v : vertices)
        bulges.push_back(v.bulge);
    for (std::size_t i = 0; i < n; ++i)
        vertices[(i + n - 1) % n].bulge = -bulges[i];
}

// The shoelace sum of the three points is positive (collinear points give false).
bool IsTriangleCounterClockwise(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& p2);

} // namespace durvane
