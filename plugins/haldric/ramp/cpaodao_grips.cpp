// The ramp's outline grips: one on every vertex and one on the middle of every edge. Dragging
// an edge's middle bends the edge through the dragged point, the sweep snapping to a whole
// number of right angles (a straight edge among them) within 9 degrees.
#include <cmath>
#include <numbers>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_arcs.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace haldric {

namespace {

// Gives the host a grip for each vertex and edge of the closed outline and turns a drag back into
// an edit of it. GetGrips numbers the vertices 0 to n-1 and the edges n to 2n-1, and MoveGrip
// decodes the same numbers, so the two must change together. An edge's bend is kept as the bulge
// of its start vertex.
constexpr double kSnapTolerance = std::numbers::pi / 20;
constexpr double kLargestBulge = 5.67128; // a sweep of 320 degrees

// The point lies on the curve itself; a nearly straight edge, or one whose arc cannot be built,
// gets the middle of its chord.
sys::Point2d EdgeMiddle(const sys::PolyVertex& a, const sys::Point2d& b) {
    sys::Arc2d arc;
    if (std::fabs(a.bulge) > 0.001 && sys::Arc2d::FromBulge(a.point, b, a.bulge, arc))
        return arc.PointAt(arc.startAngle + arc.Sweep() * 0.5);
    return sys::Point2d((a.point.x + b.x) / 2, (a.point.y + b.y) / 2);
}

} // namespace

void CPaoDao_GouJian::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[static_cast<std::size_t>(i)].point;
        grips->Add(sys::Point3d(p.x, p.y, 0.0), i);
    }
    for (int i = 0; i < n; ++i) {
        const sys::Point2d m = EdgeMiddle(outline[static_cast<std::size_t>(i)],
                                          outline[static_cast<std::size_t>((i + 1) % n)].point);
        grips->Add(sys::Point3d(m.x, m.y, 0.0), n + i);
    }
}

void CPaoDao_GouJian::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr) return;
    const int n = static_cast<int>(outline.size());
    const int index = grip->Index();
    if (index < 0 || index >= 2 * n) return;
    if (index < n) {
        // The bulges stay as they are, so arcs meeting at the moved vertex keep their sweep angle
        // and change their radius.
        sys::Point2d& p = outline[static_cast<std::size_t>(index)].point;
        p = sys::Point2d(p.x + drag.offset.x, p.y + drag.offset.y);
        return;
    }
    const int e = index - n;
    sys::PolyVertex& from = outline[static_cast<std::size_t>(e)];
    const sys::Point2d to = outline[static_cast<std::size_t>((e + 1) % n)].point;
    const sys::Point2d middle = EdgeMiddle(from, to);
    const sys::Point2d q(middle.x + drag.offset.x, middle.y + drag.offset.y);
    sys::Point2d centre;
    if (!CircleThrough3Points(from.point, q, to, centre)) return;
    double b = ArcBulge(from.point, q, to, centre);
    const double theta = 4.0 * std::atan(b);
    const double quarter = std::numbers::pi / 2;
    // k is the nearest number of right angles: a sweep of 84 degrees gives 1 and, being 6 off,
    // becomes 90 (bulge 0.4142), while 70 is 20 off and stays.
    const int k = static_cast<int>(std::fabs(theta) / quarter + 0.5);
    if (std::fabs(std::fabs(theta) - k * quarter) < kSnapTolerance)
        b = std::tan((theta < 0.0 ? -1.0 : 1.0) * k * quarter / 4.0);
    // Four right angles snap to the tangent of 90 degrees, a huge number, so a nearly full circle
    // is refused here and the edge keeps its bend.
    if (!std::isfinite(b) || std::fabs(b) > kLargestBulge) return;
    from.bulge = std::fabs(b) < 0.02 ? 0.0f : static_cast<float>(b);
}

} // namespace haldric
