// The runs of an additional-bar layer: a bar piece laid on the group's solid is kept where
// it lies inside the object's plan range.
#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace nostrel {

namespace {

// The limit of 2 holds for x and y separately, and the level of b plays no part.
bool Near(const sys::Point2d& a, const sys::Point3d& b) {
    return std::fabs(a.x - b.x) < 2.0 && std::fabs(a.y - b.y) < 2.0;
}

// The new hit takes its level from the given hit, with no interpolation along the bar, so a cut
// end lies as high as the segment end it was made from. A mark of 0 leaves the mark as it is.
BarHit At(const BarHit& hit, const sys::Point2d& p, int mark) {
    BarHit out = hit;
    out.point = sys::Point3d(p.x, p.y, hit.point.z);
    if (mark != 0) out.endMark = mark;
    return out;
}

} // namespace

void RaftBarSet::AddRunsInRange(RaftCalcContext& context, const std::vector<sys::Point2d>& range,
                                const BarHit& start, const BarHit& end, const sys::Point3d& cutNormal,
                                int posIndex, int layerCode, sys::GradeDiameter gradeDiameter) {
    // The kind of the start's member alone decides the code: kind 2 turns 21 into 8 and any other
    // code into 6, kind 3 gives 16.
    if (const ZrdBase* member = start.Member()) {
        if (member->MemberKind() == 2) layerCode = layerCode == 21 ? 8 : 6;
        if (member->MemberKind() == 3) layerCode = 16;
    }
    const auto add = [&](const BarHit& a, const BarHit& b, bool shape) {
        runs.emplace_back(a, b, cutNormal, posIndex, layerCode, gradeDiameter);
        if (shape) runs.back().ShapeEnds(context);
    };
    const sys::Segment2d s(sys::PlanPoint(start.point), sys::PlanPoint(end.point));
    std::vector<sys::Point2d> crossings;
    const std::size_t n = range.size();
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Segment2d edge(range[k == 0 ? n - 1 : k - 1], range[k]);
        sys::Point2d p;
        if (s.Intersect(edge, p) == 1) crossings.push_back(p);
    }
    if (crossings.empty()) {
        // An uncut segment is kept whole or not at all, so both ends have to pass.
        if (sys::PointInPolygon2d(range, s.start) == 1 && sys::PointInPolygon2d(range, s.end) == 1)
            add(start, end, true);
        return;
    }
    const sys::Point2d u = s.Vector().Normalized();
    // The pieces below are taken from the front, from the back and then by twos, which holds only
    // with the crossings in order from the start.
    std::stable_sort(crossings.begin(), crossings.end(), [&](const sys::Point2d& a, const sys::Point2d& b) {
        return (a - s.start).Dot(u) < (b - s.start).Dot(u);
    });
    const bool startOn = Near(crossings.front(), start.point);
    // With crossings at 3000 and 7000 on a bar from 0 to 10000 and both ends in the range, this
    // makes 0 to 3000, the next step 7000 to 10000, and nothing is left to pair.
    if (!startOn && sys::PointInPolygon2d(range, s.start) != 0) {
        add(start, At(start, crossings.front(), BarHit::kFinal), true);
        crossings.erase(crossings.begin());
    }
    if (!crossings.empty()) {
        const bool endOn = Near(crossings.back(), end.point);
        if (!endOn && sys::PointInPolygon2d(range, s.end) != 0) {
            add(At(end, crossings.back(), BarHit::kFinal), end, true);
            crossings.pop_back();
        }
    }
    // The inner parts keep the segment's own mark at an end that is the segment's end, and
    // are final where they were cut.
    for (std::size_t j = 1; j < crossings.size(); j += 2) {
        // With both ends of that bar outside, 3000 and 7000 form one pair, and both become final.
        const bool first = startOn && j == 1;
        const bool last = j + 1 == crossings.size() && Near(crossings[j], end.point);
        add(At(start, crossings[j - 1], first ? 0 : BarHit::kFinal),
            At(end, crossings[j], last ? 0 : BarHit::kFinal), false);
    }
}

} // namespace nostrel
