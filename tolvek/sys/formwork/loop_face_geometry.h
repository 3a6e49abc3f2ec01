// Measuring and flattening of faces given as point loops (sys::LoopFace, sys::PlanarFace):
// area, and the projection onto a coordinate plane and back that the contact test uses.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {

using PointLoops = std::vector<std::vector<Point3d>>;
using Outlines2d = std::vector<std::vector<Point2d>>;

// Signed area in square metres (points in mm): per loop, closed from its last point to its
// first, half of dot(normal, a x b) for every edge. Holes running the other way subtract.
double LoopsArea(const PointLoops& loops, const Point3d& normal);
inline double LoopFaceArea(const LoopFace& face) {
    return LoopsArea(face.loops, face.plane.normal);
}

// The coordinate plane a face with this normal is flattened onto: 0 maps (y, z) and solves
// the plane for x (|nx| above |ny| and |nz|), 1 maps (z, x) and solves for y (|ny| above
// |nz|), 2 maps (x, y) and solves for z. Each pair keeps the turning sense seen from the
// positive side of the dropped axis.
int ProjectionAxis(const Point3d& normal);
Point2d Project2d(const Point3d& p, int axis);
// The point of the plane above (u, v) of the axis's coordinate plane.
Point3d LiftPoint(const Plane3d& plane, const Point2d& uv, int axis);

// The loops flattened onto the axis's plane, each reversed when asked; a loop keeps its
// points even when it has fewer than 3.
Outlines2d ToOutlines2d(const PointLoops& loops, int axis, bool reverse);
// The outlines lifted back onto the plane (each reversed when asked) as the loops of a new
// face of that plane.
LoopFace FromOutlines2d(const Outlines2d& outlines, const Plane3d& plane, int axis, bool reverse);
// Whether the loops of a and b, flattened onto the axis's plane, lie in boxes more than `gap`
// apart along one of its two coordinates. Loops without points, or with a coordinate that is
// not finite, are never apart.
bool FlatBoxesApart(const PointLoops& a, const PointLoops& b, int axis, double gap);

} // namespace sys
