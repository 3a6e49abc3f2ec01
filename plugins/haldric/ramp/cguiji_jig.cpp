/*
 * Previews the slope line while its points are clicked and looks up the ramp slab under the
 * cursor. Draw chooses what to show from arcMode and the number of points held so far. With one
 * point held outside arc mode, it also searches for the ramp and keeps the result in foundRamp,
 * which the following Draw fills green.
 */
#include "plugins/haldric/ramp/cguiji_jig.h"

#include <vector>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_anchorage.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace haldric {

// Refuses until three points are held, then gives the first one at zero height.
bool CGuiJi_Jig::GetSecondBasePoint(sys::Point3d& out) {
    if (points.size() < 3) return false;
    out = sys::Point3d(points.front().point.x, points.front().point.y, 0.0);
    return true;
}

CPaoDao_GouJian* CGuiJi_Jig::FindRampAt(const sys::Point2d& point) {
    // For a cursor at (1000, 1000) the corner probes are (1200, 1200), (800, 800), (800, 1200) and
    // (1200, 800). All five are tried on one ramp before the next, so list order decides between
    // neighbours.
    const sys::Point2d probes[5] = {point, point + sys::Point2d(200, 200), point + sys::Point2d(-200, -200),
                                    point + sys::Point2d(-200, 200), point + sys::Point2d(200, -200)};
    for (sys::HandledObject* object : CollectFloorRampSlabs()) {
        auto* ramp = dynamic_cast<CPaoDao_GouJian*>(object);
        if (ramp == nullptr) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        ramp->GetProperty(4, &outlines);
        if (outlines.empty() || outlines.front().empty()) continue;
        const std::vector<sys::PolyVertex>& outline = outlines.front();
        for (const sys::Point2d& p : probes)
            if (sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) != 0) return ramp;
    }
    return nullptr;
}

void CGuiJi_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    if (foundRamp != nullptr && points.size() == 1) {
        draw->SetColor(0, 128, 0);
        std::vector<sys::Point2d> flat;
        sys::TessellateBulgePolyline(foundRamp->outline.data(), static_cast<int>(foundRamp->outline.size()), true, flat);
        if (flat.size() > 2) draw->FillPolygon2d(flat.data(), static_cast<int>(flat.size()), 0, 0.5);
    }
    draw->SetColor(0, 0, 255);
    if (points.empty()) return;
    if (arcMode == 0) {
        std::vector<sys::PolyVertex> vertices;
        // Only the last two preview vertices are drawn, hence the check for at least two.
        if (!PreviewVertices(c, vertices) || vertices.size() < 2) return;
        draw->DrawBulgePolyline(&vertices[vertices.size() - 2], 2, 5.0, false);
        return;
    }
    if (points.size() == 1) {
        const sys::PolyVertex line[2] = {sys::PolyVertex(points.front().point, 0.0f), sys::PolyVertex(c)};
        draw->DrawBulgePolyline(line, 2, 5.0, false);
        // Searched after the fill above; a miss stores null and so ends the highlight.
        foundRamp = FindRampAt(c);
        return;
    }
    std::vector<sys::PolyVertex> vertices = points;
    vertices.emplace_back(c, 0.0f);
    draw->DrawBulgePolyline(vertices.data(), static_cast<int>(vertices.size()), 5.0, false);
}

} // namespace haldric
