// The three-pile cap drawn: in plan filled the way the beam module fills its pile caps (or
// hatched white while locked) with its piles and number, as a solid or as edges in 3D, and
// in black for the printed plan with its bars.
#include <vector>

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/polygon_centroid.h"

namespace haldric {

namespace {

// Piles are drawn at this fixed radius, whatever the cap's parameters are.
constexpr double kPileRadius = 200.0;
constexpr int kLockPattern = 2;
constexpr double kLockSpacing = 50.0;
constexpr float kNameHeight = 200.0f;
constexpr int kNameAlignment = 5;
constexpr float kNameFactor = 0.7f;

void SetEntityColor(sys::WorldDraw* draw, sys::Color c) { draw->SetColor(c.Red(), c.Green(), c.Blue()); }

void DrawPiles(sys::WorldDraw* draw, const sys::Point2d piles[3], double z) {
    for (int i = 0; i < 3; ++i) draw->DrawCircle(sys::Point3d(piles[i].x, piles[i].y, z), kPileRadius);
}

void DrawName(sys::WorldDraw* draw, const sys::Point2d vertices[6], const std::wstring& number) {
    sys::Point2d centre;
    // The centroid is taken in the cap's own frame, so the number moves and turns with the cap.
    sys::PolygonCentroid(centre, std::vector<sys::Point2d>(vertices, vertices + 6));
    draw->DrawText(sys::Point3d(centre.x, centre.y, 0), number.c_str(), kNameHeight, 0.0f, kNameAlignment,
                   kNameFactor);
}

} // namespace

void CCTSZ_GouJian::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    sys::Point2d p[6], q[3];
    if (draw == nullptr || params == nullptr || !params->Outline(p, q)) return;
    const int mode = draw->RenderMode();
    // Every early return stands before PushMatrix, so each push meets its pop.
    if (mode < 0 || mode > 3) return;
    draw->PushMatrix();
    // The outline and pile points are in the cap's own frame; these two calls place them in the
    // plan.
    draw->Translate(position.x, position.y, 0);
    draw->Rotate(angle, sys::Point3d(0, 0, 1));
    const double zt = FloorTop();
    const double zb = zt - params->height;
    if (mode == 0) {
        draw->SetColor(255, 255, 255);
        draw->DrawPolyline(p, 6, 1.0, true);
        if (IsLocked()) {
            draw->SetColor(255, 255, 255);
            // Built once and kept while its count is not 0. It lies in the cap's own frame, so
            // moving or turning the cap leaves it valid, but a change of outline needs it freed
            // first.
            if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, p, 6, kLockPattern, kLockSpacing);
            draw->DrawVertexBuffer(lockHatch);
        } else {
            SetEntityColor(draw, GetColor());
            draw->FillPolygon2d(p, 6, PileFillType(), PileFillValue());
        }
        DrawPiles(draw, q, 0);
        if (PileShowNames()) {
            draw->SetColor(255, 255, 255);
            DrawName(draw, p, number);
        }
    } else if (mode == 1) {
        SetEntityColor(draw, GetColor());
        for (int i = 0; i < 6; ++i) {
            const sys::Point2d& a = p[i];
            // The modulo closes the ring: after corner 5 comes corner 0.
            const sys::Point2d& b = p[(i + 1) % 6];
            const sys::Point2d d = (b - a).Normalized();
            // The normal points to the right of the edge, which is outwards for a
            // counter-clockwise outline. An edge along +x has d = (1, 0) and the normal (0, -1),
            // and the quad's corner order below turns the same way.
            draw->SetNormal(sys::Point3d(d.y, -d.x, 0));
            draw->SetFaceFlags(1);
            const sys::Point3d quad[4] = {{a.x, a.y, zb}, {b.x, b.y, zb}, {b.x, b.y, zt}, {a.x, a.y, zt}};
            draw->DrawPolygon(quad, 4);
        }
        sys::Point3d face[6];
        draw->SetNormal(sys::Point3d(0, 0, -1));
        draw->SetFaceFlags(0);
        // The bottom is walked backwards, from corner 5 to corner 0, so that its winding agrees
        // with a normal pointing down; the top keeps the outline's order.
        for (int i = 0; i < 6; ++i) face[i] = sys::Point3d(p[5 - i].x, p[5 - i].y, zb);
        draw->DrawPolygon(face, 6);
        draw->SetNormal(sys::Point3d(0, 0, 1));
        draw->SetFaceFlags(128);
        for (int i = 0; i < 6; ++i) face[i] = sys::Point3d(p[i].x, p[i].y, zt);
        draw->DrawPolygon(face, 6);
    } else {
        // Modes 2 and 3 share this branch. Each corner gives a top edge, a bottom edge and an
        // upright, 18 lines in all, with the piles at the bottom face.
        SetEntityColor(draw, GetColor());
        for (int i = 0; i < 6; ++i) {
            const sys::Point2d& a = p[i];
            const sys::Point2d& b = p[(i + 1) % 6];
            draw->DrawLine3d(sys::Point3d(a.x, a.y, zt), sys::Point3d(b.x, b.y, zt));
            draw->DrawLine3d(sys::Point3d(a.x, a.y, zb), sys::Point3d(b.x, b.y, zb));
            draw->DrawLine3d(sys::Point3d(a.x, a.y, zb), sys::Point3d(a.x, a.y, zt));
        }
        DrawPiles(draw, q, zb);
    }
    draw->PopMatrix();
}

void CCTSZ_GouJian::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const auto* words = static_cast<const std::uint32_t*>(argument);
    // The argument must point to at least two 32-bit words, of which the second holds the flags.
    // Bit 0 asks for the cap and bit 1 for its bars, but bars are drawn only together with the
    // cap: 3 draws both, 2 alone draws nothing.
    const std::uint32_t flags = words[1];
    sys::Point2d p[6], q[3];
    if ((flags & 1) == 0 || params == nullptr || !params->Outline(p, q)) return;
    draw->PushMatrix();
    draw->Translate(position.x, position.y, 0);
    draw->Rotate(angle, sys::Point3d(0, 0, 1));
    draw->SetColor(0, 0, 0);
    draw->DrawPolyline(p, 6, 1.0, true);
    DrawPiles(draw, q, 0);
    if (PileShowNames()) DrawName(draw, p, number);
    // Popped before the bars, whose points are already plan coordinates and would otherwise be
    // moved and turned a second time.
    draw->PopMatrix();
    if ((flags & 2) == 0) return;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // Without a database the cap itself stays drawn and only its bars are left out.
    if (database == nullptr) return;
    for (const std::vector<std::uint64_t>* ids : {&bottomBarIds, &distributionBarIds}) {
        for (std::uint64_t id : *ids) {
            // The cap keeps handles, not the sets themselves, so an id that does not lead to a bar
            // set is passed over.
            const auto* set = dynamic_cast<const CCT_GangJin*>(database->GetObject(id));
            if (set == nullptr) continue;
            for (std::size_t k = 0; k + 1 < set->points.size(); k += 2) {
                // Bars appear as flat lines in the plan; their elevation and legs are not used.
                const sys::Point2d bar[2] = {set->points[k], set->points[k + 1]};
                draw->DrawPolyline(bar, 2, 4.0, false);
            }
        }
    }
}

} // namespace haldric
