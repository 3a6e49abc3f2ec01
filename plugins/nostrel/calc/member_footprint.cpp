/*
 * Turns a member's closed plan polyline, arcs included, into plain points and derives from them
 * the box that Contains checks first and the edge list. The outline has to be set before
 * BuildEdges, which keeps the edges it once built.
 */
#include "plugins/nostrel/calc/member_footprint.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace nostrel {

void MemberFootprint::SetOutline(std::vector<sys::PolyVertex> vertices) {
    const std::size_t n = vertices.size();
    if (n <= 1) return;
    for (std::size_t k = 0; k < n; ++k) {
        const sys::PolyVertex& from = vertices[(k + n - 1) % n];
        const sys::PolyVertex& to = vertices[k];
        // A bulge belongs to the edge leaving its vertex, so the first round handles the closing
        // edge from the last vertex.
        outline.push_back(from.point);
        if (from.bulge == 0.0f) continue;
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) continue;
        const int r = static_cast<int>(arc.Radius());
        // A sweep of 1 radian gives 57 steps and 56 points between the ends; under two degrees the
        // arc stays a straight edge.
        const int steps = static_cast<int>(57.295780181884766 * arc.Sweep());
        const sys::Point2d unit(std::cos(arc.StartAngle()), std::sin(arc.StartAngle()));
        std::vector<sys::Point2d> inner;
        for (int i = 1; i < steps; ++i)
            inner.push_back(arc.Center() + unit.Rotated(i * 0.017453) * r);
        // The points run from the arc's start angle upward, against the travel of an edge with
        // negative bulge.
        if (from.bulge < 0) std::reverse(inner.begin(), inner.end());
        outline.insert(outline.end(), inner.begin(), inner.end());
    }
    box = sys::Bound2d(outline.data(), static_cast<int>(outline.size()));
}

void MemberFootprint::SetOutline(const std::vector<sys::Point2d>& points) {
    std::vector<sys::PolyVertex> vertices;
    for (const sys::Point2d& p : points)
        vertices.emplace_back(p);
    SetOutline(std::move(vertices));
}

void MemberFootprint::BuildEdges() {
    if (!edges.empty()) return;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = outline[(i + n - 1) % n];
        OutlineEdge e;
        // Edge i ends at outline point i, so edge 0 is the closing one.
        e.origin = a;
        e.direction = (outline[i] - a).Normalized();
        e.length = static_cast<std::int32_t>((outline[i] - a).Dot(e.direction));
        edges.push_back(e);
    }
}

bool MemberFootprint::Contains(const sys::Point2d& p) const {
    return outline.size() >= 3 && box.Contains(p) && sys::PointInPolygon2d(outline, p) == 1;
}

} // namespace nostrel
