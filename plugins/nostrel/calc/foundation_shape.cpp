/*
 * Reads a foundation member's plan and levels into a shape record when it is constructed, and
 * derives the outline's edges on the first call that needs them. Edges once built are kept, so a
 * later change of the outline reaches them only if they are emptied first.
 */
#include "plugins/nostrel/calc/foundation_shape.h"

#include <cmath>

#include "plugins/nostrel/raft/zrd_base.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {

ShapeEdge::ShapeEdge(const sys::Point2d& s, const sys::Point2d& e)
    : direction((e - s).Normalized()), start(s), end(e), box(sys::Bound2d(s, e).Inflate(1, 1)) {}

double SignedOutlineArea(const std::vector<sys::Point2d>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return 0.0;
    double sum = 0.0;
    // Sums trapezoids from the closing edge on: a counter-clockwise square of side 10 at the
    // origin sums to -200 and gives 100.
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = outline[(i + n - 1) % n];
        const sys::Point2d& b = outline[i];
        sum += (a.x + b.x) * (a.y - b.y);
    }
    return -0.5 * sum;
}

FoundationShape::FoundationShape(ZrdBase* m) : member(m) {
    if (m == nullptr) return;
    // Kinds other than 1 and 4 keep top and bottom at 0.
    if (m->MemberKind() == 1) {
        const auto* raft = static_cast<const ZrdRaft*>(m);
        top = raft->TopElevation();
        bottom = raft->BottomElevation();
    }
    if (m->MemberKind() == 4) {
        const auto* edge = static_cast<const ZrdDJ*>(m);
        top = edge->TopElevation();
        bottom = top - edge->height;
    }
    m->GetPlanOutline(&outline);
    // An empty outline has no box; such a member is left out by the collectors.
    if (!outline.empty()) box = sys::Bound2d(outline.data(), static_cast<int>(outline.size())).Inflate(2, 2);
    area = SignedOutlineArea(outline);
}

int FoundationShape::Kind() const {
    return member != nullptr ? member->MemberKind() : 0;
}

void FoundationShape::BuildEdges() {
    if (!edges.empty() || outline.empty()) return;
    // A slope edge counts as its first segment, not as a closed ring.
    if (Kind() == 4) {
        if (outline.size() >= 2) edges.emplace_back(outline[0], outline[1]);
        return;
    }
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        edges.emplace_back(outline[(i + n - 1) % n], outline[i]);
}

void FoundationShape::CollinearSpans(const sys::Point2d& origin, const sys::Point2d& direction, int length,
                                     std::vector<std::pair<sys::Point2d, sys::Point2d>>& out) {
    BuildEdges();
    const sys::Point2d n = direction.Perpendicular();
    out.clear();
    for (const ShapeEdge& e : edges) {
        // Edges running either way count, up to about 4.4 degrees off; a negative b swaps the ends
        // so that lo comes before hi. A zero edge has b = 0 and drops out.
        const double b = e.direction.Dot(direction);
        if (std::fabs(b) < 0.997) continue;
        if (std::fabs((e.start - origin).Dot(n)) > 2.0) continue;
        const sys::Point2d& from = b > 0 ? e.start : e.end;
        const sys::Point2d& to = b > 0 ? e.end : e.start;
        const int lo = static_cast<int>((from - origin).Dot(direction));
        const int hi = static_cast<int>((to - origin).Dot(direction));
        const int c = lo >= 0 ? lo : 0;
        const int d = hi <= length ? hi : length;
        // For length 1000 an edge from 995 to 1500 is clipped to 5 mm and dropped.
        if (c <= d - 10) out.emplace_back(origin + direction * c, origin + direction * d);
    }
}

} // namespace nostrel
