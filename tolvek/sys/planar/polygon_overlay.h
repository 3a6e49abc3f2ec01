// sys::PolygonOverlay: intersection, difference or union of two sets of closed 2D loops.
//
// Tolerant of the gaps and overlaps that rounding leaves in model units: vertices of set B
// snap onto set A, and every test uses the absolute tolerance 0.1. Both sets must run the
// same way round (both counter-clockwise or both clockwise); results run that way too.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/planar/overlay_edge.h"

namespace sys {

class PolygonOverlay {
public:
    using Loop = std::vector<Point2d>;

    PolygonOverlay() = default;
    ~PolygonOverlay() { Clear(); }
    PolygonOverlay(const PolygonOverlay&) = delete;
    PolygonOverlay& operator=(const PolygonOverlay&) = delete;

    void AddLoops(const std::vector<Loop>& loops, bool setA);
    // Load set A completely before set B: B's vertices snap onto A's edges. Loops of fewer
    // than 3 points, loops that collapse to two edges or fewer and loops with a coordinate
    // that is not finite are dropped.
    void AddLoop(const Loop& loop, bool setA);
    // Appends the loops of A op B (1 intersection, 2 difference A minus B, any other code
    // the union) to out and empties the workspace. Throws "err" when the boundary cannot be
    // closed; the workspace is emptied then too.
    void Compute(int operation, std::vector<Loop>& out);
    void Clear();

private:
    std::vector<std::unique_ptr<OverlayEdge[]>> blocks_; // one edge array per input loop
    std::vector<OverlayEdge*> edgesA_;
    std::vector<OverlayEdge*> edgesB_;
};

} // namespace sys
