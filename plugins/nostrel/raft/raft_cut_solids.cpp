/*
 * Compares each raft that clips its overlaps with every other raft and collects the prisms to cut
 * from those others. A pair has to pass a plan box test, a test of the two depths and a least
 * overlap area, in that order, so the polygon intersection runs only for likely pairs. Results are
 * added to what the containers already hold, and cuts must not be null. Where both rafts of a pair
 * clip, each is cut by the other.
 */
#include "plugins/nostrel/raft/raft_cut_solids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace nostrel {

namespace {

constexpr double kLeastCutArea = 100.0; // mm²
constexpr double kDeep = -10000.0;      // the prism's bottom, below any foundation
constexpr double kAbove = 2.0;          // mm past the higher top

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points) box.Extend(p);
    return box;
}

} // namespace

void CollectRaftCutSolids(const std::vector<ZrdRaft*>& rafts, RaftCutSolids* cuts, std::vector<RaftEdge>* segments) {
    for (const ZrdRaft* raft : rafts) {
        if (raft == nullptr || !raft->ClipsOverlap()) continue;
        const int top = raft->TopElevation();
        const int bottom = top - raft->thickness;
        std::vector<sys::Point2d> outline;
        raft->GetOutline(&outline);
        const sys::Bound2d box = BoxOf(outline);
        for (const ZrdRaft* other : rafts) {
            if (other == nullptr || other == raft) continue;
            std::vector<sys::Point2d> otherOutline;
            if (other->GetOutline(&otherOutline) == 0 || !BoxOf(otherOutline).Intersects(box)) continue;
            const int otherTop = other->TopElevation();
            const int otherBottom = otherTop - other->thickness;
            // Skipped when the other raft both rises above and reaches below this one, or when
            // this one rests exactly on its top. A raft from 0 to -500 cuts one from 0 to -800,
            // but not one from 100 to -800.
            if (!(otherTop <= top || bottom <= otherBottom) || bottom == otherTop) continue;
            PlanPolygons overlap;
            double area = 0;
            if (!IntersectionPolygons(outline, otherOutline, &overlap, &area) || area < kLeastCutArea) continue;
            sys::Solid2 prism;
            // With tops at 0 and -300 the height is 10002, which puts the prism's top at 2.
            const double height = std::fabs(kDeep - std::max(top, otherTop)) + kAbove;
            prism.BuildPrism(outline.data(), outline.data(), static_cast<int>(outline.size()), kDeep, height,
                             reinterpret_cast<std::intptr_t>(raft));
            (*cuts)[other].push_back(std::move(prism));
            if (segments == nullptr) continue;
            for (const auto& polygon : overlap)
                for (std::size_t i = 0; i < polygon.size(); ++i) {
                    // The index wraps, so the first point is paired with the last and the polygon
                    // is closed.
                    const sys::Point2d& a = polygon[(i + polygon.size() - 1) % polygon.size()];
                    const sys::Point2d& b = polygon[i];
                    // One end strictly inside is enough; edges that lie along the other outline
                    // have neither and are left out.
                    if (StrictlyInside(a, otherOutline) || StrictlyInside(b, otherOutline))
                        segments->push_back(RaftEdge::Between(a, b));
                }
        }
    }
}

} // namespace nostrel
