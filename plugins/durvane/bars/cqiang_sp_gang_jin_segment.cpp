// Which segment of its wall a horizontal bar's run belongs to: the rebar editing form sorts
// edited bars back to their segments by it, and the wall commands ask it of a bar.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

constexpr double kArcBulge = 0.001;
constexpr double kParallel = 0.99;

// The middle of the arc from p to q with that bulge; false for no arc.
bool ArcMiddle(const QiangBarVertex& p, const QiangBarVertex& q, sys::Point2d& out) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(p.point, q.point, p.bulge, arc)) return false;
    out = arc.PointAt(arc.StartAngle() + arc.Sweep() * 0.5);
    return true;
}

// An end whose first bend is not a square turn wraps round the closing corner.
bool WrapsAtEnd(const std::vector<QiangBarBend>& bends) {
    return !bends.empty() && std::abs(bends.front().angle) != 90;
}

} // namespace

int CQiang_SPGangJin::SegmentIndex(const QiangBarPath& run, const CQiangGouJian& wall) const {
    if (run.size() < 2) return -1;
    const CQiangGouJian* stored = &wall;
    if (sys::Database* database = OpenDatabase())
        if (auto* held = dynamic_cast<const CQiangGouJian*>(database->GetObject(wall.Handle())))
            stored = held;

    const int c = static_cast<int>(wall.segments.size());
    std::vector<std::vector<sys::PolyVertex>> outlines;
    outlines.reserve(static_cast<std::size_t>(c));
    for (int i = 0; i < c; ++i)
        outlines.push_back(SegmentOutline(*stored, i));

    sys::Point2d m = sys::Point2d::MidPoint(run[0].point, run[1].point);
    if (std::fabs(run[0].bulge) > kArcBulge) {
        ArcMiddle(run[0], run[1], m);
    } else if (run.size() > 2 && std::fabs(run[1].bulge) > kArcBulge && !wall.path.empty() &&
               std::fabs(wall.path.front().bulge) > kArcBulge) {
        ArcMiddle(run[1], run[2], m);
    }
    const sys::Point2d d = run[1].point.Subtract(run[0].point).Normalized();
    const bool closed = wall.path.size() >= 2 &&
                        wall.path.front().point.Subtract(wall.path.back().point).LengthSquared() < 100.0;

    for (int i = 0; i < c; ++i) {
        const std::vector<sys::PolyVertex>& outline = outlines[static_cast<std::size_t>(i)];
        // An outline of fewer than three vertices has no direction to compare.
        const bool hasDirection = outline.size() >= 3;
        const bool parallel =
            hasDirection &&
            std::fabs(outline[2].point.Subtract(outline[1].point).Normalized().Dot(d)) > kParallel;
        if (closed && (i == 0 || i == c - 1) && parallel) {
            if (WrapsAtEnd(endBends)) return c - 1;
            if (WrapsAtEnd(startBends)) return 0;
        }
        if (PointInOutline(outline, m) > 0) return i;
        if (parallel && EdgeTouchesOutline(outline, sys::PolyVertex(run[0].point, run[0].bulge), run[1].point))
            return i;
    }
    return -1;
}

} // namespace durvane
