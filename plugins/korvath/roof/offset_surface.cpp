/*
 * Welds the corners of the faces into shared vertices and moves each vertex once, so neighbouring
 * faces get the very same point back. The constructor collects the planes meeting at each vertex,
 * and faces refer to vertices by index. Offset first computes the positions for one depth, then
 * rebuilds the polygons from them in the original face order.
 */
#include "plugins/korvath/roof/offset_surface.h"

#include <cmath>

#include "tolvek/sys/geometry/line3d.h"

namespace korvath {

namespace {

// Compared with |z| of a unit direction: below the first a line counts as level, from the second
// on (within about 4.4 degrees of upright) as vertical.
constexpr double kHorizontalLine = 0.003;
constexpr double kVerticalLine = 0.997;

// The crossing of the vertical line through the corner with the plane through
// corner - normal * depth; that point itself when the line runs along the plane.
sys::Point3d OnePlane(const sys::Plane3d& plane, const sys::Point3d& corner, int depth) {
    // With normal (0.6, 0, 0.8), depth 100 and the corner at the origin, base is (-60, 0, -80) and
    // the result (0, 0, -125): the plan position stays.
    const sys::Point3d base = corner.Subtract(plane.normal.Multiply(depth));
    const sys::Plane3d moved(plane.normal, base);
    sys::Point3d out;
    if (moved.IntersectLine(corner, sys::Point3d(0, 0, 1), &out) && std::isfinite(out.z)) return out;
    return base;
}

} // namespace

OffsetSurface::OffsetSurface(const std::vector<SlopedFace>& faces) {
    for (const SlopedFace& face : faces) {
        SurfaceFace surface;
        surface.face = face;
        if (!face.polygon.empty()) surface.plane = sys::Plane3d(face.normal, face.polygon.front());
        for (const sys::Point3d& corner : face.polygon) {
            const std::size_t v = FindOrAddVertex(corner);
            vertices_[v].planes.push_back(surface.plane);
            surface.vertices.push_back(v);
        }
        faces_.push_back(std::move(surface));
    }
}

// The first match wins and its corner is not averaged: x = 0, 1, 2 gives one vertex for 0 and 1
// and a second for 2.
std::size_t OffsetSurface::FindOrAddVertex(const sys::Point3d& point) {
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const sys::Point3d& c = vertices_[i].corner;
        if (std::abs(c.x - point.x) < kShared && std::abs(c.y - point.y) < kShared &&
            std::abs(c.z - point.z) < kShared)
            return i;
    }
    SharedVertex vertex;
    vertex.corner = point;
    vertices_.push_back(std::move(vertex));
    return vertices_.size() - 1;
}

sys::Point3d OffsetSurface::OffsetVertex(SharedVertex& vertex, int depth) const {
    // Rebuilt from the unmoved planes, so a second call measures its depth from the original
    // surface too.
    vertex.movedPlanes.clear();
    for (const sys::Plane3d& plane : vertex.planes)
        vertex.movedPlanes.emplace_back(plane.normal, plane.d + depth);
    if (vertex.planes.empty()) return vertex.corner;
    if (vertex.planes.size() == 1) return OnePlane(vertex.planes.front(), vertex.corner, depth);
    const sys::Line3d line = vertex.movedPlanes[0].IntersectPlane(vertex.movedPlanes[1]);
    const sys::Point3d d = line.direction.Normalized();
    // The first two planes run parallel (coplanar faces, a flat face beside a flat
    // remainder): their meeting line is undefined, and the vertex is one of that plane.
    if (d.Length() == 0.0 || !std::isfinite(d.x))
        return OnePlane(vertex.planes.front(), vertex.corner, depth);
    // A third plane fixes the point on the line; the first one with a finite crossing decides.
    for (std::size_t k = 2; k < vertex.movedPlanes.size(); ++k) {
        sys::Point3d out;
        if (vertex.movedPlanes[k].IntersectLine(line.origin, line.direction, &out) && std::isfinite(out.x))
            return out;
    }
    // Without such a third plane the point could slide along the line, so a plane through the old
    // corner holds it: square to a level line, upright across the plan direction of a sloping one,
    // at the corner's height for a steep one.
    sys::Plane3d cut;
    if (std::abs(d.z) < kHorizontalLine) {
        cut = sys::Plane3d(d, vertex.corner);
    } else if (std::abs(d.z) < kVerticalLine) {
        cut = sys::Plane3d(sys::Point3d(d.x, d.y, 0).Normalized(), vertex.corner);
    } else {
        cut = sys::Plane3d(sys::Point3d(0, 0, 1), vertex.corner);
    }
    sys::Point3d out;
    if (cut.IntersectLine(line.origin, line.direction, &out) && std::isfinite(out.x)) return out;
    return OnePlane(vertex.planes.front(), vertex.corner, depth);
}

std::vector<SlopedFace> OffsetSurface::Offset(int depth) {
    for (SharedVertex& vertex : vertices_)
        vertex.position = OffsetVertex(vertex, depth);
    std::vector<SlopedFace> out(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        out[i].normal = faces_[i].face.normal;
        for (std::size_t v : faces_[i].vertices)
            out[i].polygon.push_back(vertices_[v].position);
    }
    return out;
}

} // namespace korvath
