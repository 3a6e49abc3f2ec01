// Where a plan segment crosses the edges of a closed outline, for the bars of a door member
// that run from inside its support out through the support's faces.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct SegmentOutlineCrossing {
    sys::Point2d point;
    std::size_t edge = 0; // the crossed edge runs from vertex `edge` to the next one
};

// The crossings of segment from-to with each edge of the outline in outline order (the last
// vertex joins the first). Edges are taken straight, bulges are not followed. Both segments'
// ends count as on them; an edge parallel to the segment gives no crossing, also when it lies
// along it, so a corner the segment passes through is crossed once on each of its two edges.
std::vector<SegmentOutlineCrossing> CrossSegmentWithOutline(const sys::Point2d& from, const sys::Point2d& to,
                                                            const std::vector<sys::PolyVertex>& outline);

} // namespace pellimor
