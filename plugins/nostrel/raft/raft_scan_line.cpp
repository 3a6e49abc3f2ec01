/*
 * Cuts a line with polygon edges and pairs the cuts into segments. Polygons become directed edges
 * first; the scan then collects a crossing per cut edge, sorts them by their distance along the
 * line, removes near-coincident ones and joins the rest two by two. Directions a and c are
 * expected to be unit vectors at right angles, since the tolerances are compared with plain dot
 * products.
 */
#include "plugins/nostrel/raft/raft_scan_line.h"

#include <algorithm>
#include <cmath>

namespace nostrel {

namespace {

constexpr double kParallel = 0.997;
constexpr double kOnLine = 1e-5;
constexpr int kSameCrossing = 3; // mm along the line: crossings closer are a touch, not a cut

struct Crossing {
    sys::Point2d point;
    int along = 0;
};

// Anything within 1 of the line counts as on it (0), so an edge ending there still differs from
// its far side and yields a crossing.
int Side(double d) { return d < -1 ? -1 : d > 1 ? 1 : 0; }

int AlongOf(const sys::Point2d& p, const sys::Point2d& o, const sys::Point2d& a) {
    const double v = (p - o).Dot(a);
    // The limit keeps the cast inside the int range; the fraction is cut off toward zero, so 12.9
    // becomes 12.
    return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}

} // namespace

RaftEdge RaftEdge::Between(const sys::Point2d& start, const sys::Point2d& end) {
    RaftEdge edge;
    edge.start = start;
    edge.end = end;
    edge.direction = (end - start).Normalized();
    edge.length = (end - start).Dot(edge.direction);
    return edge;
}

std::vector<RaftEdge> PolygonEdges(const std::vector<std::vector<sys::Point2d>>& polygons) {
    std::vector<RaftEdge> edges;
    for (const auto& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i)
            edges.push_back(RaftEdge::Between(polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i]));
    return edges;
}

std::vector<RaftEdge> ScanLineSegments(const std::vector<RaftEdge>& edges, const sys::Point2d& o,
                                       const sys::Point2d& a, const sys::Point2d& c) {
    std::vector<Crossing> crossings;
    for (const RaftEdge& edge : edges) {
        // 0.997 is the cosine of about 4.4 degrees: edges closer to the line's direction than that
        // are not intersected, as their crossing point would be ill-defined.
        if (std::fabs(edge.direction.Dot(a)) <= kParallel) {
            const double dS = (edge.start - o).Dot(c);
            const double dE = (edge.end - o).Dot(c);
            if (Side(dS) != Side(dE)) {
                // The sides differ, so dS - dE is not 0. With dS 30 and dE -10 the point lies
                // 30/40, or 0.75, of the way from start to end.
                const sys::Point2d p = edge.start + (edge.end - edge.start) * (dS / (dS - dE));
                crossings.push_back({p, AlongOf(p, o, a)});
            }
        } else if (std::fabs((edge.start - o).Dot(c)) <= kOnLine) {
            // An edge lying on the line gives both its ends.
            crossings.push_back({edge.start, AlongOf(edge.start, o, a)});
            crossings.push_back({edge.end, AlongOf(edge.end, o, a)});
        }
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& x, const Crossing& y) { return x.along < y.along; });
    // A close pair is removed whole, except at the front, where the first crossing stays.
    // Positions 0, 1, 500, 501, 900 become 0, 500, 501, 900 and then 0, 900. After a removal i
    // steps back so that the new neighbours are compared too.
    for (std::size_t i = 1; i < crossings.size();) {
        if (std::abs(crossings[i].along - crossings[i - 1].along) >= kSameCrossing) {
            ++i;
            continue;
        }
        if (i - 1 == 0) {
            crossings.erase(crossings.begin() + static_cast<long>(i));
        } else {
            crossings.erase(crossings.begin() + static_cast<long>(i - 1), crossings.begin() + static_cast<long>(i + 1));
            --i;
        }
    }
    std::vector<RaftEdge> segments;
    // Crossings alternate between entering and leaving, so the step is 2; a last one without a
    // partner makes no segment.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        segments.push_back(RaftEdge::Between(crossings[i].point, crossings[i + 1].point));
    return segments;
}

} // namespace nostrel
