// Upright faces of a level span: quads on straight stretches, curved walls on arcs, end quads.
#include "plugins/korvath/beam/span_side_faces.h"

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/solid_model.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

void AddCapQuad(SolidModel& solid, const sys::Point2d& p, const sys::Point2d& q, double top, double bottom) {
    solid.AddFace(
        {PointAtLevel(p, top), PointAtLevel(q, top), PointAtLevel(q, bottom), PointAtLevel(p, bottom)},
        SolidModel::kSide);
}

void AddOffsetLineSides(SolidModel& solid, const std::vector<sys::PolyVertex>& line, int side, double top,
                        double bottom, int height) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const sys::PolyVertex& a = line[i];
        const sys::Point2d& b = line[i + 1].point;
        if (a.bulge != 0.0f) {
            sys::Arc2d arc;
            if (!sys::Arc2d::FromBulge(a.point, b, a.bulge, arc)) continue;
            // The wall on the inner side of the arc hangs from the top, the outer one stands
            // on the bottom. The offset lines run with the centre line (left is +distance)
            // for a single arc too, so the side alone and the bulge's sign tell inner from outer.
            const bool fromTop = (side == 1 && a.bulge < 0) || (side == 0 && a.bulge > 0);
            sys::Arc2d centred;
            centred.radius = arc.radius;
            centred.startAngle = arc.startAngle;
            centred.endAngle = arc.endAngle;
            solid.AddArcFace(centred, fromTop ? -height : height,
                             PointAtLevel(arc.center, fromTop ? top : bottom), SolidModel::kSide);
            continue;
        }
        if (side == 0) {
            solid.AddPendingPoint(PointAtLevel(a.point, top));
            solid.AddPendingPoint(PointAtLevel(b, top));
            solid.AddPendingPoint(PointAtLevel(b, bottom));
            solid.AddPendingPoint(PointAtLevel(a.point, bottom));
        } else {
            solid.AddPendingPoint(PointAtLevel(b, top));
            solid.AddPendingPoint(PointAtLevel(a.point, top));
            solid.AddPendingPoint(PointAtLevel(a.point, bottom));
            solid.AddPendingPoint(PointAtLevel(b, bottom));
        }
        solid.ClosePendingFace(SolidModel::kSide);
    }
}

void AddArcSpanSides(SolidModel& solid, double top, double bottom, const std::vector<sys::PolyVertex>& left,
                     const std::vector<sys::PolyVertex>& right, int height) {
    AddOffsetLineSides(solid, left, 0, top, bottom, height);
    AddOffsetLineSides(solid, right, 1, top, bottom, height);
    if (left.empty() || right.empty()) return;
    // Right to left at the start and left to right at the end: both face out of the span.
    AddCapQuad(solid, right.front().point, left.front().point, top, bottom);
    AddCapQuad(solid, left.back().point, right.back().point, top, bottom);
}

} // namespace korvath
