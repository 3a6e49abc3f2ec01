// A span in the 3D views and in the formwork collector.
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_display.h"
#include "plugins/korvath/beam/span_drawing_support.h"
#include "plugins/korvath/beam/span_joint_zone_solids.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

// A ring beam (QL) is drawn and collected as an ordinary beam body, whatever its build.
constexpr std::int32_t kOrdinaryBeamSolid = 2;

} // namespace

void DrawSpanSolid(BeamSpanModel& span, sys::WorldDraw* draw, const ZrdFoucs* beam, int index,
                   std::uint32_t colour, const SpanEndColumns* ends)
{
    if (draw == nullptr || beam == nullptr) return;
    const bool ringBeam = beam->Kind() == kBeamKindQL;
    if (draw->Kind() == sys::kDrawKindMoldNeighbour) {
        BuildJointZoneSolids(span, beam, ends, index);
        if (!span.formworkPieces.empty()) {
            for (BeamSpanModel::FormworkPiece& piece : span.formworkPieces) {
                if (ringBeam) piece.solid.kind = kOrdinaryBeamSolid;
                draw->SetEntity(piece.ownerId);
                piece.solid.Draw(draw);
                draw->SetEntity(0);
            }
            return;
        }
    }
    if (span.solidCache.IsEmpty()) span.BuildSolid(beam, false);
    if (span.solidCache.IsEmpty()) return;
    if (ringBeam) span.solidCache.kind = kOrdinaryBeamSolid;
    span_drawing::SetPen(draw, colour);
    span.solidCache.Draw(draw);
}

} // namespace korvath
