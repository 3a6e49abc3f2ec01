// The cap drawn into the host's sink with its column: the plan outline and lock hatch, the
// solid's edges, or its faces for the shaded view and the formwork collector.
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/solid/loop_face.h"
#include "tolvek/sys/solid/solid2.h"

namespace pellimor {

namespace {

constexpr double kLineWidth = 1.0;
constexpr int kHatchPattern = 2;
constexpr double kHatchSpacing = 50.0;
constexpr std::uint64_t kLastFaceFlag = 0x80;
constexpr double kPlanOpacity = 0.9;

} // namespace

void CZhuMao_ZuJian::Draw(sys::WorldDraw* draw) const {
    // Without an owner there is neither a colour nor an outline to draw, so nothing reaches the
    // sink.
    if (draw == nullptr || owner_ == nullptr) return;
    const sys::Color own = owner_->GetColor();
    draw->SetColor(own.Red(), own.Green(), own.Blue());
    const int mode = draw->RenderMode();
    if (mode == 0) {
        std::vector<sys::PolyVertex> outer;
        // The false lets a cut outline take the place of the kind's standard one. Middle and
        // column outlines are not wanted in plan.
        GetOutlines(&outer, nullptr, nullptr, false);
        const int n = static_cast<int>(outer.size());
        draw->DrawBulgePolyline(outer.data(), n, kLineWidth, true);
        // The cap's plan fill keeps its own opacity: the project's transparency is the column's.
        draw->DrawPolyline2d(outer.data(), n, 0, kPlanOpacity);
        if (owner_->IsLocked() && n > 0) {
            // White is set after the outline and fill are drawn, so these keep the column's colour
            // and the hatch alone is white.
            draw->SetColor(255, 255, 255);
            sys::PatternFill& hatch = owner_->hatchCache;
            // The hatch is built once and kept on the column; a count of 0 means not built yet.
            // Code that changes the outline must empty this cache, or the old hatch is drawn over
            // the new shape.
            if (hatch.count == 0) {
                std::vector<sys::Point2d> path;
                sys::TessellateBulgePolyline(outer.data(), n, true, path);
                sys::BuildPatternFill(hatch, path.data(), static_cast<int>(path.size()), kHatchPattern,
                                      kHatchSpacing);
            }
            draw->DrawVertexBuffer(hatch);
        }
        return;
    }
    if (mode != 1 && mode != 2 && mode != 3) return;
    sys::Solid2 solid;
    // BuildSolid gives an empty solid for an uncut cap, so that case needs the standard layers
    // instead.
    if (cutOutline.empty())
        BuildStandardSolid(solid, ColumnTopLevel(), TopLevel());
    else
        BuildSolid(solid);
    const std::vector<sys::SolidFace>& faces = solid.Faces();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        sys::LoopFace loops;
        faces[i].BuildLoops(loops);
        if (mode == 1) {
            std::uint64_t flags = static_cast<std::uint64_t>(faces[i].tag);
            // A last face with tag 3, for example, goes out as 0x83.
            if (i + 1 == faces.size()) flags += kLastFaceFlag;
            draw->SetFaceFlags(flags);
            draw->SetNormal(faces[i].plane.normal);
            sys::PlanarFace face;
            face.loops = loops.loops;
            face.plane = loops.plane;
            draw->DrawPolygonWithHoles(face);
            continue;
        }
        for (const std::vector<sys::Point3d>& loop : loops.loops) {
            // The modulo closes the loop: four points give the edges 0-1, 1-2, 2-3 and 3-0.
            for (std::size_t j = 0; j < loop.size(); ++j)
                draw->DrawLine3d(loop[j], loop[(j + 1) % loop.size()]);
        }
    }
}

} // namespace pellimor
