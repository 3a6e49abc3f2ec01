/*
 * Draws a cap's prism through the sink in whatever frame the caller has set up, and its bars from
 * the database. The render mode selects between a flat plan, a solid and bare edges, all built
 * from the same outline and two heights. The pen variants ignore the render mode and set no
 * colour, so the caller's colour holds. Only the lock hatch outlives a call: it belongs to the
 * caller and is filled here on demand.
 */
#include "plugins/haldric/pilecap/cap_prism_drawing.h"

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/plugin/polygon_centroid.h"

namespace haldric {

namespace {

constexpr int kLockPattern = 2;
constexpr double kLockSpacing = 50.0;

void DrawName(sys::WorldDraw* draw, const CapPrism& prism) {
    // A null number means the prism carries no name; the display switch can also hide it.
    if (prism.number == nullptr || !PileShowNames()) return;
    sys::Point2d centre;
    sys::PolygonCentroid(centre, prism.outline);
    draw->DrawText(sys::Point3d(centre.x, centre.y, 0), prism.number->c_str(), 200.0f, 0.0f, 5, 0.7f);
}

} // namespace

void DrawCapPrism(sys::WorldDraw* draw, const CapPrism& prism, sys::PatternFill& hatch) {
    const int n = static_cast<int>(prism.outline.size());
    if (draw == nullptr || n < 3) return;
    const auto& p = prism.outline;
    const sys::Color c = prism.color;
    switch (draw->RenderMode()) {
    case 0:
        draw->SetColor(255, 255, 255);
        draw->DrawPolyline(p.data(), n, 1.0, true);
        if (prism.locked) {
            // A count of 0 marks the hatch as not yet built; later locked draws reuse the stored
            // fill instead of computing it again.
            if (hatch.count == 0) sys::BuildPatternFill(hatch, p.data(), n, kLockPattern, kLockSpacing);
            draw->DrawVertexBuffer(hatch);
        } else {
            draw->SetColor(c.Red(), c.Green(), c.Blue());
            draw->FillPolygon2d(p.data(), n, PileFillType(), PileFillValue());
        }
        // Back to white, as the unlocked fill has left the cap's own colour set and the name would
        // take it.
        draw->SetColor(255, 255, 255);
        DrawName(draw, prism);
        break;
    case 1: {
        draw->SetColor(c.Red(), c.Green(), c.Blue());
        for (int i = 0; i < n; ++i) {
            const sys::Point2d& a = p[i];
            const sys::Point2d& b = p[(i + 1) % n];
            const sys::Point2d d = (b - a).Normalized();
            // Sides beyond the supplied normals use their direction turned to the right, which
            // points outward only for a counter-clockwise outline: a side running along (1, 0)
            // gets (0, -1).
            draw->SetNormal(i < static_cast<int>(prism.normals.size()) ? prism.normals[i] : sys::Point3d(d.y, -d.x, 0));
            draw->SetFaceFlags(1);
            // Bottom edge first, then back along the top, which is counter-clockwise seen from
            // outside.
            const sys::Point3d quad[4] = {
                {a.x, a.y, prism.zb}, {b.x, b.y, prism.zb}, {b.x, b.y, prism.zt}, {a.x, a.y, prism.zt}};
            draw->DrawPolygon(quad, 4);
        }
        std::vector<sys::Point3d> face(static_cast<std::size_t>(n));
        draw->SetNormal(sys::Point3d(0, 0, -1));
        draw->SetFaceFlags(0);
        // The outline is walked backwards so that the bottom face runs counter-clockwise seen from
        // below, matching its downward normal.
        for (int i = 0; i < n; ++i) face[i] = sys::Point3d(p[n - 1 - i].x, p[n - 1 - i].y, prism.zb);
        draw->DrawPolygon(face.data(), n);
        draw->SetNormal(sys::Point3d(0, 0, 1));
        draw->SetFaceFlags(128);
        for (int i = 0; i < n; ++i) face[i] = sys::Point3d(p[i].x, p[i].y, prism.zt);
        draw->DrawPolygon(face.data(), n);
        break;
    }
    case 2:
    case 3:
        draw->SetColor(c.Red(), c.Green(), c.Blue());
        // Each side adds its top edge, its bottom edge and the upright at its start only, so no
        // upright is drawn twice: a four-sided cap takes 12 lines.
        for (int i = 0; i < n; ++i) {
            const sys::Point2d& a = p[i];
            const sys::Point2d& b = p[(i + 1) % n];
            draw->DrawLine3d(sys::Point3d(a.x, a.y, prism.zt), sys::Point3d(b.x, b.y, prism.zt));
            draw->DrawLine3d(sys::Point3d(a.x, a.y, prism.zb), sys::Point3d(b.x, b.y, prism.zb));
            draw->DrawLine3d(sys::Point3d(a.x, a.y, prism.zb), sys::Point3d(a.x, a.y, prism.zt));
        }
        break;
    default: break;
    }
}

void DrawCapPrismInPen(sys::WorldDraw* draw, const CapPrism& prism) {
    if (draw == nullptr || prism.outline.size() < 3) return;
    draw->DrawPolyline(prism.outline.data(), static_cast<int>(prism.outline.size()), 1.0, true);
    DrawName(draw, prism);
}

// A legSign of 0 draws sets of either face, +1 those with a positive start leg and -1 those with a
// negative one; a start leg of exactly 0 passes only the unfiltered call.
void DrawCapBarsInPen(sys::WorldDraw* draw, const std::vector<std::uint64_t>& ids, int legSign) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (draw == nullptr || database == nullptr) return;
    for (std::uint64_t id : ids) {
        const auto* set = dynamic_cast<const CCT_GangJin*>(database->GetObject(id));
        // The cast also yields null for an id that leads to another kind of object, so such ids
        // are passed over.
        if (set == nullptr) continue;
        // The start leg tells a top set from a bottom one: the rebar list edits the far leg of a
        // set by itself, down to 0, and the set stays on its face.
        if ((legSign > 0 && set->startLeg <= 0) || (legSign < 0 && set->startLeg >= 0)) continue;
        // Points are taken in pairs, one straight bar each, so separate bars are never joined; an
        // odd last point is left out, five points giving two bars.
        for (std::size_t k = 0; k + 1 < set->points.size(); k += 2) {
            const sys::Point2d bar[2] = {set->points[k], set->points[k + 1]};
            draw->DrawPolyline(bar, 2, 4.0, false);
        }
    }
}

} // namespace haldric
