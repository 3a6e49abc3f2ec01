/*
 * Measures the point against the line of every edge, picks one by least distance, switches its
 * bulge on a copy of the outline and hands that copy back through SetOutline.
 */
#include "plugins/gravik/slab/slab_edge_arc.h"

#include <vector>

#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {

void ToggleEdgeArc(Gravik& slab, const sys::Point2d& point) {
    std::vector<sys::PolyVertex> outline = slab.Outline();
    const std::size_t n = outline.size();
    if (n < 2) return;
    // The edge from vertex i − 1 to vertex i; its first vertex carries the bulge.
    long best = 10000;
    std::size_t first = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t previous = i == 0 ? n - 1 : i - 1;
        const long d = static_cast<long>(DistanceToLine(point, outline[previous].point, outline[i].point));
        // Distances are cut to whole units, so 12.7 and 12.2 tie at 12 and the edge met first
        // wins.
        if (d < best) {
            best = d;
            first = previous;
        }
    }
    outline[first].bulge = outline[first].bulge == 0.0f ? 0.2f : 0.0f;
    slab.SetOutline(std::move(outline));
}

} // namespace gravik
