/*
 * Draws the foundation model for the screen and for the export. WorldDraw takes one of two paths:
 * with a render mode other than 0 it shows the cached solid or its face edges, rebuilt first when
 * needed, and with mode 0 it draws a flat plan in the order outline, fill, lock hatch, pits,
 * slabs. DrawInPenColor draws the outline alone, under a layer key. The pen colour is state held
 * by the draw target, so each group of strokes sets its own first.
 */
#include <vector>

#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace korvath {

namespace {

constexpr double kFillSpacing = 200.0;

void Outline(sys::WorldDraw* draw, const std::vector<sys::Point2d>& points, bool closed) {
    if (points.size() >= 2) draw->DrawPolyline(points.data(), static_cast<int>(points.size()), 1.0, closed);
}

// The low byte goes to the first colour argument: 0x0A141E sets 30, 20, 10. The top byte is
// ignored.
void PenOf(sys::WorldDraw* draw, std::uint32_t word) {
    draw->SetColor(static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
                   static_cast<std::uint8_t>((word >> 16) & 0xFF));
}

} // namespace

void ZrdBasicModelClass::DrawFaceEdges(sys::WorldDraw* draw) const {
    for (const sys::SolidFaceRecord& face : cache.faces) {
        const std::size_t n = face.corners.size();
        // The modulo closes the face: with four corners, i = 3 joins corner 3 to corner 0. A face
        // without corners never reaches it.
        for (std::size_t i = 0; i < n; ++i) draw->DrawLine3d(face.corners[i], face.corners[(i + 1) % n]);
    }
}

void ZrdBasicModelClass::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    PenOf(draw, GetColor().Value());
    if (const int mode = draw->RenderMode(); mode != 0) {
        // A pending rebuild replaces faces that are still cached. If the rebuild yields no faces,
        // the next 3D draw tries again.
        if (cache.faces.empty() || rebuildPending) {
            RebuildFaces();
            rebuildPending = false;
        }
        draw->SetColor(143, 143, 143);
        if (mode == 1) {
            if (sys::SolidFactory* factory = CurrentSolidFactory(); factory != nullptr && cache.solid != nullptr)
                factory->DrawSolid(cache.solid, draw);
        } else {
            DrawFaceEdges(draw);
        }
        return;
    }
    Outline(draw, outline, true);
    const FoundationOptions& options = FoundationOptionsOfModule();
    const int fillType = options.modelFillType.ToInt();
    if (outline.size() >= 3) {
        const int n = static_cast<int>(outline.size());
        // Type 0 passes a transparency as the last argument, 30 becoming 0.3, while the other
        // types pass the line spacing. Types 1 and 2 are left out on a locked model, which gets
        // the lock hatch instead; types above 2 stay beneath that hatch.
        if (fillType == 0)
            draw->FillPolygon2d(outline.data(), n, 0, options.modelTransparency.ToInt() * 0.01);
        else if (fillType > 2 || !locked)
            draw->FillPolygon2d(outline.data(), n, fillType, kFillSpacing);
        if (locked) {
            draw->SetColor(255, 255, 255);
            DrawLockHatch(draw, lockHatch, outline.data(), n);
        }
    }
    draw->SetColor(255, 0, 155);
    for (const SumpPitParams& pit : pits) {
        std::vector<sys::Point2d> points;
        pit.OutlinePoints(&points);
        Outline(draw, points, true);
        std::vector<sys::Point2d> mark;
        pit.SymbolPolyline(&mark);
        Outline(draw, mark, false);
    }
    draw->SetColor(30, 30, 240);
    for (const RaftParams& slab : slabs) {
        std::vector<sys::Point2d> points;
        slab.OutlinePoints(&points);
        Outline(draw, points, true);
    }
}

void ZrdBasicModelClass::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    // The argument must point to at least two 32-bit words, as the second is read unchecked.
    if ((static_cast<const std::uint32_t*>(argument)[1] & 0x01) == 0) return;
    draw->SetTextKey(sys::CadLayerKey(L"基础筏板"));
    PenOf(draw, GetColor().Value());
    Outline(draw, outline, true);
    // The key would otherwise stay on the draw target for whatever is drawn next.
    draw->SetTextKey(0);
}

} // namespace korvath
