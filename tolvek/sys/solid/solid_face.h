// sys::SolidFace: one planar face of a sys::Solid2 as an unordered set of directed edges
// between the solid's vertices, with its outward plane and the builder's tag.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {

// Outer outlines run counter-clockwise seen from the side the normal points to, holes
// clockwise, so one edge set can hold several outlines and holes. Edges point into the
// owning solid's vertex list; vertices are compared by address.
struct SolidFace {
    using Edge = std::pair<const Point3d*, const Point3d*>;

    std::vector<Edge> edges;
    // Unit normal pointing out of the solid.
    Plane3d plane;
    // Set by the solid's builder (the object the face came from, or a small code) and
    // carried over to the faces of Boolean results; 0 when the builder sets none.
    std::intptr_t tag = 0;

    // The box of all edge end points; empty for a face without edges.
    Bound3d BoundingBox() const;

    // 0 outside, 1 inside, 2 within tol of the boundary. p must lie within tol of the
    // plane and within the face's box grown by 1 mm.
    int ContainsPoint(const Point3d& p, double tol) const;

    // Signed area in square metres (vertices in mm); holes subtract.
    double Area() const;

    // Joins the edges into point loops appended to target, copies the plane into it and
    // answers the number of loops appended. A face without edges changes nothing.
    int BuildLoops(LoopFace& target) const;
};

} // namespace sys
