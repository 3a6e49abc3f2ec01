/*
 * Tests the segment against the outline's edges one by one and returns at the first hit; an empty
 * outline gives nullopt.
 */
#include "plugins/pellimor/caps/first_edge_crossing.h"

#include <cstddef>

#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

std::optional<sys::Point2d> FirstEdgeCrossing(const sys::Point2d& a, const sys::Point2d& b,
                                              const std::vector<sys::PolyVertex>& outline, sys::Point2d* edgeStart,
                                              sys::Point2d* edgeEnd) {
    const sys::Segment2d piece(a, b);
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Edges run straight between the points, so bulges play no part; the modulo adds the
        // closing edge from last vertex to first.
        const sys::Segment2d edge(outline[k].point, outline[(k + 1) % n].point);
        sys::Point2d x;
        if (piece.Intersect(edge, x) == 0) continue;
        if (edgeStart != nullptr) *edgeStart = edge.start;
        if (edgeEnd != nullptr) *edgeEnd = edge.end;
        return x;
    }
    return std::nullopt;
}

} // namespace pellimor
