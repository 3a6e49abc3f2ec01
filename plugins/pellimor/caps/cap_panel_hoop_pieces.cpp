/*
 * Decides how the hoops of a panel are split into pieces and gives their plan points. The outline
 * is first inset, then its points are tested against the column and beams. A blocked point or a
 * cage leads to one closed ring; otherwise the setting picks corner pieces or straight ones. Edge
 * j runs from vertex j to j + 1 throughout, with indexes wrapping at the end.
 */
#include "plugins/pellimor/caps/cap_panel_hoop_pieces.h"

#include <cstddef>

#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace pellimor {

namespace {

std::vector<sys::Point2d> EdgeDirections(const std::vector<sys::PolyVertex>& outer) {
    const std::size_t n = outer.size();
    std::vector<sys::Point2d> r(n);
    for (std::size_t j = 0; j < n; ++j) r[j] = outer[(j + 1) % n].point.Subtract(outer[j].point).Normalized();
    return r;
}

} // namespace

std::vector<sys::Point2d> InsetHoopRing(const std::vector<sys::PolyVertex>& outer, int edgeCover) {
    const std::size_t n = outer.size();
    const std::vector<sys::Point2d> r = EdgeDirections(outer);
    std::vector<sys::Point2d> p(n);
    for (std::size_t j = 0; j < n; ++j) {
        // Both directions point away from vertex j, one along its own edge and one back along the
        // edge before it.
        const sys::Point2d miter = sys::MiterVector(r[j], r[(j + n - 1) % n].Negated());
        // The offset is 10 less than the cover: a cover of 50 gives 40.
        p[j] = outer[j].point.Subtract(miter.Multiply(edgeCover - 10));
    }
    return p;
}

// A point in the column outranks one in a beam. Once something is blocked, beams are no longer
// tested but a later column hit still replaces it, so the answer is the last point in the column
// or, without one, the first in a beam; -1 means none.
int HoopRingBlockedVertex(const std::vector<sys::Point2d>& points, const std::vector<sys::PolyVertex>& column,
                          const std::vector<std::vector<sys::PolyVertex>>& beams) {
    int blocked = -1;
    for (std::size_t j = 0; j < points.size(); ++j) {
        if (OutlineHolds(column, points[j])) {
            blocked = static_cast<int>(j);
            continue;
        }
        if (blocked != -1) continue;
        for (const auto& beam : beams)
            if (OutlineHolds(beam, points[j])) {
                blocked = static_cast<int>(j);
                break;
            }
    }
    return blocked;
}

CapPanelHoops LayOutPanelHoops(const std::vector<sys::PolyVertex>& outer,
                               const std::vector<sys::PolyVertex>& column,
                               const std::vector<std::vector<sys::PolyVertex>>& beams, int setting,
                               bool cage, int edgeCover) {
    CapPanelHoops hoops;
    const std::size_t n = outer.size();
    if (n < 2) return hoops;
    const std::vector<sys::Point2d> r = EdgeDirections(outer);
    const std::vector<sys::Point2d> p = InsetHoopRing(outer, edgeCover);
    hoops.blocked = HoopRingBlockedVertex(p, column, beams);
    if (hoops.blocked != -1 || cage) {
        const std::size_t f = hoops.blocked < 0 ? 0 : static_cast<std::size_t>(hoops.blocked);
        CapHoopPiece ring;
        // The ring starts and ends at the blocked vertex, so that the obstacle sits at the two
        // ends, where FitHoopRing does its anchoring. Four points blocked at 2 give 2, 3, 0, 1, 2.
        for (std::size_t k = 0; k <= n; ++k) ring.points.emplace_back(p[(f + k) % n]);
        hoops.layout = CapHoopLayout::kRing;
        hoops.pieces.push_back(std::move(ring));
    } else if ((setting == 0 || setting == 2) && n != 3) {
        // A triangle never takes this branch and gets straight pieces whatever the setting.
        hoops.layout = CapHoopLayout::kCorners;
        // Each piece covers two edges: four points give 0-1-2 and 2-3-0. With an odd number the
        // last piece wraps round and covers edge 0 a second time.
        for (std::size_t j = 0; j < n; j += 2)
            hoops.pieces.push_back({{sys::PolyVertex(p[j]), sys::PolyVertex(p[(j + 1) % n]),
                                     sys::PolyVertex(p[(j + 2) % n])},
                                    r[(j + 2) % n]});
    } else if (setting == 1 || n == 3) {
        hoops.layout = CapHoopLayout::kStraight;
        // One piece per edge, each paired with the unit direction of the edge that follows, as the
        // corner pieces are.
        for (std::size_t j = 0; j < n; ++j)
            hoops.pieces.push_back({{sys::PolyVertex(p[j]), sys::PolyVertex(p[(j + 1) % n])}, r[(j + 1) % n]});
    }
    // Any other setting leaves the pieces empty when nothing is blocked, there is no cage and the
    // outline is not a triangle.
    return hoops;
}

} // namespace pellimor
