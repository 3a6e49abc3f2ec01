// The member drawn as its chains' solids: shaded or as edges in the 3D views, and with its
// formwork flags into the formwork collector.
#include "plugins/zelmont/geometry/beam_form_neighbour_list.h"
#include "plugins/zelmont/model/zrd_mb_fouces.h"
#include "plugins/zelmont/solids/chain_solids.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"

namespace zelmont {

void ZrdMBFouces::DrawSolids(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    AdoptSpans();
    const bool neighbourPass = draw->Kind() == sys::kDrawKindMoldNeighbour;
    if (neighbourPass) {
        // The grade zones need the columns around this member, and only those.
        ClearBeamFormNeighbours();
        CollectBeamFormNeighbours(this, 0, true);
    }
    int index = 0;
    while (index < SpanCount()) {
        const int before = index;
        DrawChainSolid(spans[static_cast<std::size_t>(index)], draw, &index);
        if (index <= before) index = before + 1;
    }
    if (neighbourPass) ClearBeamFormNeighbours();
}

void ZrdMBFouces::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    const int kind = draw->Kind();
    if (kind == sys::kDrawKindMold || kind == sys::kDrawKindMoldNeighbour ||
        draw->RenderMode() != sys::kRenderPlan) {
        DrawSolids(draw);
    }
    // stub: the plan drawing (spans, texts, labels, grips) is filled in with the member
    // drawing and editing.
}

} // namespace zelmont
