// The node's grips: one per path vertex, and one at the middle of every arc piece, which
// bends the piece through the dragged point (snapped to quarter turns as "节点转弧" does).
#include <cmath>
#include <optional>

#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_arc_bulge.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace pellimor {
namespace {

// The point halfway along the sweep by angle. A piece with a bulge of at most kNodeArcBulge counts
// as straight and has no middle, so it gets no grip.
std::optional<sys::Point2d> ArcMiddle(const sys::PolyVertex& a, const sys::PolyVertex& b) {
    sys::Arc2d arc;
    if (std::fabs(a.bulge) <= kNodeArcBulge || !sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return std::nullopt;
    return arc.PointAt(arc.startAngle + arc.Sweep() / 2);
}

} // namespace

void CZaoXingGouJian::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const std::vector<sys::PolyVertex>& path = fields.path;
    const int n = static_cast<int>(path.size());
    for (int i = 0; i < n; ++i) grips->Add(path[static_cast<std::size_t>(i)].point.ToPoint3d(), i);
    // With three vertices the vertex grips are 0 to 2 and the pieces 3 and 4. A straight piece
    // leaves its index unused rather than closing the gap, so MoveGrip finds the piece as k - n.
    for (int i = 0; i + 1 < n; ++i)
        if (const auto middle = ArcMiddle(path[static_cast<std::size_t>(i)], path[static_cast<std::size_t>(i) + 1]))
            grips->Add(middle->ToPoint3d(), n + i);
}

void CZaoXingGouJian::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr) return;
    std::vector<sys::PolyVertex>& path = fields.path;
    const int n = static_cast<int>(path.size());
    const int k = grip->Index();
    const sys::Point2d by(drag.offset.x, drag.offset.y);
    if (k >= 0 && k < n) {
        // Bulges are relative to the chord, so arcs on either side keep their angle and grow or
        // shrink with the moved end.
        path[static_cast<std::size_t>(k)].point = path[static_cast<std::size_t>(k)].point.Add(by);
        planFill.Free();
        return;
    }
    const int i = k - n;
    // The last vertex starts no piece: with three vertices, index 4 is piece 1 and index 5 is
    // refused.
    if (i < 0 || i + 1 >= n) return;
    sys::PolyVertex& a = path[static_cast<std::size_t>(i)];
    const sys::PolyVertex& b = path[static_cast<std::size_t>(i) + 1];
    const auto middle = ArcMiddle(a, b);
    if (!middle) return;
    const sys::Point2d moved = middle->Add(by);
    sys::Point2d centre;
    double radius = 0;
    // Collinear points give no circle: the piece stays as it is.
    if (!CircleThrough3Points(a.point, moved, b.point, centre, radius)) return;
    const std::optional<double> bulge = NodePieceBulge(a.point, &moved, b.point);
    if (!bulge) return;
    // A piece's bend is held by its starting vertex alone, so both ends and the neighbouring
    // pieces stay put.
    a.bulge = static_cast<float>(*bulge);
    planFill.Free();
}

} // namespace pellimor
