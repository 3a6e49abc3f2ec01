/*
 * Wraps the stirrup path functions for callers that hold a plain vertex list and one cover value.
 * The two length functions build the offset edges 40 inside the outline afresh on each call,
 * spread the cover over four sides and pass both on; the corner test compares vertices directly
 * and needs no edges.
 */
#include "plugins/pellimor/geometry/stirrup_path_measures.h"

#include "plugins/pellimor/geometry/outline_offsetting.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"

namespace pellimor {

namespace {

// The detail's stirrup line lies this far inside the outline.
constexpr double kStirrupLine = 40;
// This is 2 * 42 * 42. A path vertex 40 inside both sides of a right-angled corner has a squared
// distance of 3200 and so counts as near.
constexpr double kNearCornerSquared = 3528;
constexpr double kClosing = 10;

SideCovers All(int cover) {
    return {cover, cover, cover, cover};
}

} // namespace

int StirrupPathKindCode(const std::vector<sys::PolyVertex>& path) {
    return static_cast<int>(ClassifyStirrupPath(path));
}

bool StirrupTouchesOutlineCorners(const std::vector<sys::PolyVertex>& path,
                                  const std::vector<sys::PolyVertex>& outline) {
    if (path.size() <= 2) return false;
    std::size_t n = path.size();
    const sys::Point2d& first = path.front().point;
    const sys::Point2d& last = path.back().point;
    // A closed path repeats its first vertex at the end; counting it twice would let one corner
    // pass for two.
    if ((first.x - last.x) * (first.x - last.x) + (first.y - last.y) * (first.y - last.y) < kClosing * kClosing) --n;
    int near = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& p = path[i].point;
        for (const sys::PolyVertex& v : outline) {
            const double dx = p.x - v.point.x, dy = p.y - v.point.y;
            if (dx * dx + dy * dy < kNearCornerSquared) {
                ++near;
                // Stopping at the first near outline vertex counts a path vertex once, even where
                // outline vertices lie close together.
                break;
            }
        }
    }
    return near > 1;
}

// The bulge of a decides whether the tie is measured as an arc or straight; the bulge of b is not
// read.
int SectionTieLength(const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& a, const sys::PolyVertex& b,
                     int cover, int tieCover) {
    EdgeList edges;
    BuildOffsetEdges(outline, edges, kStirrupLine);
    return TieLength(outline, edges, a, b, All(cover), All(tieCover));
}

int SectionStirrupSide(bool outer, const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& a,
                       const sys::PolyVertex& b, int cover, bool hoop) {
    EdgeList edges;
    BuildOffsetEdges(outline, edges, kStirrupLine);
    return StirrupLegLength(outer, outline, edges, a, b, All(cover), hoop);
}

} // namespace pellimor
