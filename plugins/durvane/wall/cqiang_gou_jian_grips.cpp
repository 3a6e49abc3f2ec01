// The wall's grips: its path vertices, snapped to their neighbours' lines, and the middles of
// its arc segments, which change the arc's bulge.
//
// STUB: the grips of the horizontal-bar labels of the layout (from index 2n on) come with the
// wall's layout drawing; until then the wall offers none.
#include <cmath>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/entry/module_state.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

constexpr double kArcGripBulge = 0.001;
// tan(320 degrees / 4): a larger arc is refused.
constexpr double kLargestBulge = 5.67128;
constexpr double kStraightenBulge = 0.05;

bool ArcMiddle(const WallPathVertex& a, const WallPathVertex& b, sys::Point2d& middle) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return false;
    middle = arc.PointAt(arc.StartAngle() + arc.Sweep() / 2);
    return true;
}

} // namespace

// The squared distance from the vertex to the candidate is below 100 (10 mm).
bool GripTooClose(const sys::Point2d& candidate, const sys::Point2d& vertex) {
    const double dx = candidate.x - vertex.x, dy = candidate.y - vertex.y;
    return dx * dx + dy * dy < 100.0;
}

void CQiangGouJian::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(path.size());
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& p = path[static_cast<std::size_t>(i)].point;
        grips->Add(sys::Point3d(p.x, p.y, 0), i);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const WallPathVertex& a = path[static_cast<std::size_t>(i)];
        sys::Point2d middle;
        if (std::fabs(a.bulge) > kArcGripBulge && ArcMiddle(a, path[static_cast<std::size_t>(i) + 1], middle))
            grips->Add(sys::Point3d(middle.x, middle.y, 0), n + i);
    }
}

void CQiangGouJian::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool final) {
    if (grip == nullptr) return;
    const int n = static_cast<int>(path.size());
    const int g = grip->Index();
    if (g >= 0 && g < n) {
        DisplayToggles& toggles = ModuleDisplayToggles();
        toggles.ShowWallNames = 0;
        WallPathVertex& v = path[static_cast<std::size_t>(g)];
        // The candidate in single precision, as the grip's position is held.
        sys::Point2d c(static_cast<float>(v.point.x + drag.offset.x), static_cast<float>(v.point.y + drag.offset.y));
        const double snap = std::trunc(thickness / 2.0);
        for (const int k : {g - 1, g + 1}) {
            if (k < 0 || k >= n) continue;
            const sys::Point2d& other = path[static_cast<std::size_t>(k)].point;
            if (std::fabs(c.x - other.x) < snap) c.x = other.x;
            if (std::fabs(c.y - other.y) < snap) c.y = other.y;
        }
        bool tooClose = false;
        for (const WallPathVertex& p : path) tooClose = tooClose || GripTooClose(c, p.point);
        if (!tooClose) {
            v.point = c;
            RebuildSegments(final, final);
        }
        toggles.ShowWallNames = 1;
        return;
    }
    if (g >= n && g + 1 < 2 * n) {
        const std::size_t i = static_cast<std::size_t>(g - n);
        WallPathVertex& a = path[i];
        const WallPathVertex& b = path[i + 1];
        sys::Point2d middle;
        if (!ArcMiddle(a, b, middle)) return;
        const sys::Point2d m(middle.x + drag.offset.x, middle.y + drag.offset.y);
        sys::Point2d centre;
        double radius = 0.0;
        if (CircleThrough3PointsOrZero(a.point, m, b.point, centre, radius)) {
            double x = ArcBulgeThrough(a.point, m, b.point);
            if (std::fabs(x) > kLargestBulge) return;
            if (std::fabs(x) < kStraightenBulge && final) x = 0.0;
            a.bulge = static_cast<float>(x);
        }
        RebuildSegments(false, false);
    }
}

} // namespace durvane
