// Small queries on section outlines (with their orientation and reversal): the box under a
// transformation, where a ray or a segment crosses an outline, congruence of triangles and
// three-sided chains, the order of points along a direction, and the current floor.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/common/outline_orientation.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct Ray2d {
    sys::Point2d origin;
    sys::Point2d direction;
};

// The box of the transformed outline as {largest x, largest y, smallest x, smallest y}:
// straight vertices transformed, and for an arc edge the corners of its untransformed box.
void BulgePolygonBounds(const std::vector<sys::PolyVertex>& outline, std::array<double, 4>& box,
                        const sys::Matrix44& matrix);
// Appends the points where the ray (up to 100000 mm) crosses the sloped outline's edges,
// each with the edge's height there; grazing touches at corners and repeats of the first
// or last point are left out.
void RayCrossingsWithSlopedOutline(const Ray2d& ray, const std::vector<sys::Point3d>& outline,
                                   std::vector<sys::Point3d>& points);
// The first crossing, along the direction, of the segment p -> q with a chord of the
// outline farther than sqrt(10) from p; false (out untouched) when there is none.
bool FirstCrossingOnOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                            const sys::Point2d& q, const sys::Point2d& direction, sys::Point2d& out);
// |P - Q|^2, |Q - R|^2 and |P - R|^2 in ascending order.
std::array<double, 3> SortedTriangleSides(const sys::Point2d& p, const sys::Point2d& q,
                                          const sys::Point2d& r);
bool TrianglesCongruent(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                        const sys::Point2d& q1, const sys::Point2d& q2, const sys::Point2d& q3);
// Two open chains of three sides with equal sides and inner angles, in the same or the
// reversed order.
bool ChainsCongruent(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                     const sys::Point2d& p4, const sys::Point2d& q1, const sys::Point2d& q2,
                     const sys::Point2d& q3, const sys::Point2d& q4);
// For points on one line: b does not lie before a along the direction.
bool AlongDirectionOrder(const sys::Point2d& direction, const sys::Point2d& a, const sys::Point2d& b);
// The id of the current floor of the open project; 0 without one.
std::uint64_t GetCurrentFloorHandle();

} // namespace pellimor
