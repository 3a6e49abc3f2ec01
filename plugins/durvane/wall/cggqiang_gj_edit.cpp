// The column-wall's grips and transforms: a grip on every vertex, one in the middle of every
// arc edge, one for the name label; a mirror keeps each arc on its own edge, bulging outward.
#include <cmath>
#include <vector>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {

namespace {

constexpr double kArcGripBulge = 0.001;
constexpr int kLabelGrip = 1000;
constexpr double kLabelGripOffset = 100.0;

// The middle of the arc edge from a (with its bulge) to b: the chord's middle moved across it,
// to the right of a-b for a counter-clockwise arc.
sys::Point2d ArcMiddle(const sys::PolyVertex& a, const sys::Point2d& b) {
    const sys::Point2d chord = b.Subtract(a.point);
    const sys::Point2d right(chord.y, -chord.x);
    return sys::Point2d::MidPoint(a.point, b).Add(right.Multiply(a.bulge / 2.0));
}

} // namespace

void CGGQiangGj::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[static_cast<std::size_t>(i)].point;
        grips->Add(sys::Point3d(p.x, p.y, 0), i);
    }
    for (int i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline[static_cast<std::size_t>(i)];
        if (std::fabs(v.bulge) <= kArcGripBulge) continue;
        const sys::Point2d m = ArcMiddle(v, outline[static_cast<std::size_t>((i + 1) % n)].point);
        grips->Add(sys::Point3d(m.x, m.y, 0), n + i);
    }
    if (ModuleDisplayToggles().ShowWallNames != 0) {
        const sys::Point2d at = LabelAnchor().Add(labelOffset);
        grips->Add(sys::Point3d(at.x + kLabelGripOffset, at.y, 0), kLabelGrip);
    }
}

void CGGQiangGj::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr) return;
    const int k = grip->Index();
    const int n = static_cast<int>(outline.size());
    const sys::Point2d by(drag.offset.x, drag.offset.y);
    if (k >= 0 && k < n) {
        outline[static_cast<std::size_t>(k)].point = outline[static_cast<std::size_t>(k)].point.Add(by);
    } else if (k >= n && k < 2 * n) {
        sys::PolyVertex& start = outline[static_cast<std::size_t>(k - n)];
        const sys::Point2d end = outline[static_cast<std::size_t>((k - n + 1) % n)].point;
        const sys::Point2d through = ArcMiddle(start, end).Add(by);
        if (!DraggedEdgeBulge(start.point, through, end, start.bulge)) return;
    } else if (k == kLabelGrip) {
        labelOffset = labelOffset.Add(by);
    } else {
        return;
    }
    lockHatch.Free();
}

void CGGQiangGj::TransformBy(const sys::Matrix44& matrix) {
    for (sys::PolyVertex& v : outline) v.point = matrix.TransformPoint2d(v.point);
    const double determinant = matrix.m[0][0] * matrix.m[1][1] - matrix.m[0][1] * matrix.m[1][0];
    if (determinant <= 0.0 && !outline.empty()) {
        // Reversed, each bulge moved onto its new preceding edge and negated; then negated
        // again for the mirror: every arc keeps its value on its own edge.
        const std::size_t n = outline.size();
        std::vector<sys::PolyVertex> reversed(n);
        for (std::size_t i = 0; i < n; ++i) {
            reversed[i].point = outline[n - 1 - i].point;
            reversed[i].bulge = outline[(2 * n - 2 - i) % n].bulge;
        }
        outline = std::move(reversed);
    }
    lockHatch.Free();
}

} // namespace durvane
