#include "plugins/nostrel/calc/member_footprint.h"

#include "tolvek/sys/geometry/polygon.h"

namespace nostrel {

void MemberFootprint::SetOutline(const std::vector<sys::Point2d>& vertices) {
    if (vertices.size() <= 1) return;
    // STUB: arc edges (bulges) are broken into points by the polyline reader of the later
    // raft work (Nostrel III); the queries used here answer straight outlines.
    outline = vertices;
    box = sys::Bound2d(outline.data(), static_cast<int>(outline.size()));
}

void MemberFootprint::BuildEdges() {
    if (!edges.empty()) return;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = outline[(i + n - 1) % n];
        OutlineEdge e;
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
