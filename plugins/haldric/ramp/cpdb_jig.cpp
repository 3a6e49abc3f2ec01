/*
 * Builds the outline previewed under the cursor. PreviewVertices copies the clicked points and
 * adds the cursor, straight or by an arc, and Draw tessellates the result, closes it and fills it.
 * Draw shows nothing when that arc is refused.
 */
#include "plugins/haldric/ramp/cpdb_jig.h"

#include <cmath>

#include "plugins/haldric/ramp/ramp_arcs.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace haldric {

bool CPDB_Jig::GetBasePoint(sys::Point3d& out) {
    if (points.empty()) return false;
    out = sys::Point3d(points.back().point.x, points.back().point.y, 0.0);
    return true;
}

bool CPDB_Jig::GetSecondBasePoint(sys::Point3d&) { return false; }

bool CPDB_Jig::PreviewVertices(const sys::Point2d& cursor, std::vector<sys::PolyVertex>& out) const {
    out = points;
    if (arcMode != 0) {
        out.emplace_back(cursor, 0.0f);
        return true;
    }
    if (points.empty()) return false;
    sys::Point2d centre;
    if (!CircleThrough3Points(points.back().point, arcPoint, cursor, centre)) return false;
    // A squared distance: the cursor has to be more than 10 from the point on the arc.
    if ((cursor - arcPoint).LengthSquared() <= 100.0) return false;
    const double b = ArcBulge(points.back().point, arcPoint, cursor, centre);
    // Negated so that a bulge that is not a number is refused too.
    if (!(std::fabs(b) <= 10.0)) return false;
    // The bulge belongs to the edge leaving the last clicked point.
    out.back().bulge = static_cast<float>(b);
    out.emplace_back(cursor, 0.0f);
    return true;
}

void CPDB_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || points.empty()) return;
    draw->SetColor(255, 255, 255);
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    // One point and the cursor enclose no area, so a plain line is drawn.
    if (arcMode != 0 && points.size() == 1) {
        draw->DrawLine2d(points.front().point, c);
        return;
    }
    std::vector<sys::PolyVertex> vertices;
    if (!PreviewVertices(c, vertices)) return;
    std::vector<sys::Point2d> flat;
    sys::TessellateBulgePolyline(vertices.data(), static_cast<int>(vertices.size()), true, flat);
    if (flat.size() < 2) return;
    draw->DrawPolyline(flat.data(), static_cast<int>(flat.size()), 1.0, true);
    draw->FillPolygon2d(flat.data(), static_cast<int>(flat.size()), 0, 0.2);
}

} // namespace haldric
