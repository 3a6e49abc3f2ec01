// What the rebar calculator and the beam rebar editor set and read on a beam: stirrup
// covers, a span's stirrup zones and sketch position, and the rebar the editor adds.
#include <cmath>
#include <utility>

#include "plugins/korvath/beam/stirrup_cover_defaults.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

void ZrdFoucs::GetStirrupCovers(int* top, int* bottom, int* sides) const
{
    *top = coverTop != 0 ? coverTop : DefaultStirrupCover(1);
    *bottom = coverBottom != 0 ? coverBottom : DefaultStirrupCover(2);
    *sides = coverSides != 0 ? coverSides : DefaultStirrupCover(3);
}

void ZrdFoucs::SetSpanStirrupZones(int span, float sketchY, std::vector<StirrupZone> zones, int zoneStart)
{
    BeamSpanModel* s = GetSpan(span);
    if (s == nullptr) return;
    s->stirrupZones = std::move(zones);
    // The sketch position comes from the editor's canvas; one beyond an int is held at its limit.
    constexpr float kLimit = 2.0e9f;
    s->stirrupSketchY = std::isfinite(sketchY) ? static_cast<std::int32_t>(std::fmax(-kLimit, std::fmin(kLimit, sketchY))) : 0;
    s->stirrupZoneStart = zoneStart;
}

void ZrdFoucs::GetSpanSketchY(int span, int* out) const
{
    if (const BeamSpanModel* s = GetSpan(span)) *out = s->stirrupSketchY;
}

void ZrdFoucs::AddEditorRebar(int /*listKind*/, const std::vector<sys::Entity*>& entities,
                              sys::Transaction* transaction, sys::HandledObject* floorBlock)
{
    if (transaction == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(floorBlock);
    for (sys::Entity* entity : entities) {
        if (entity == nullptr) continue;
        const std::uint64_t id = transaction->AddObject(entity);
        if (id == 0) continue;
        rebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(entity);
    }
}

} // namespace korvath
