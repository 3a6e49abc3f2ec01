#include "plugins/zelmont/beam/edit_recut.h"

#include <map>
#include <vector>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace zelmont {

namespace {

// A beam reaches this far around its plan box into the members that may cut it, as the
// neighbour search looks.
constexpr double kReach = 500.0;

// The plan boxes of the beams an edit is moving, by handle; one edit at a time.
struct EditPlaces {
    std::uint32_t stamp = 0;
    std::map<std::uint64_t, sys::Bound2d> before;
};

EditPlaces& Places() {
    static EditPlaces places;
    return places;
}

struct SpanCuts {
    std::vector<CutOffset> start;
    std::vector<CutOffset> end;
    std::vector<std::vector<CutOffset>> cross;
    bool operator==(const SpanCuts&) const = default;
};

std::vector<SpanCuts> CutsOf(const ZrdMBFouces& beam) {
    std::vector<SpanCuts> cuts;
    for (const BeamFormSpan& span : beam.spans)
        cuts.push_back({span.startCut, span.endCut, span.crossCuts});
    return cuts;
}

sys::Bound2d PlanBox(const ZrdMBFouces& beam) {
    sys::Bound2d box;
    if (!beam.GetProperty(2, &box)) box.SetEmpty();
    return box;
}

} // namespace

bool RecutFromNeighbours(ZrdMBFouces& beam) {
    const std::vector<SpanCuts> before = CutsOf(beam);
    // Rebuild leaves the cuts alone when nothing is near; a beam whose only neighbour went
    // is whole again.
    if (beam.Rebuild(true) == 0) {
        for (BeamFormSpan& span : beam.spans)
            span.ClearCutsAndCaches();
    }
    return CutsOf(beam) != before;
}

void RememberPlaceBeforeEdit(const ZrdMBFouces& beam, std::uint32_t stamp) {
    EditPlaces& places = Places();
    if (places.stamp != stamp) {
        places.before.clear();
        places.stamp = stamp;
    }
    places.before[beam.Handle()] = PlanBox(beam);
}

void RecutAfterEdit(ZrdMBFouces& beam, std::uint32_t stamp) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    auto* floor =
        dynamic_cast<sys::BlockTable*>(beam.BlockId() != 0 ? database->GetObject(beam.BlockId()) : nullptr);
    if (floor == nullptr) return;
    std::vector<sys::Bound2d> places;
    EditPlaces& kept = Places();
    if (kept.stamp == stamp) {
        if (const auto it = kept.before.find(beam.Handle()); it != kept.before.end()) {
            if (!it->second.IsEmpty()) places.push_back(it->second.Inflate(kReach, kReach));
            kept.before.erase(it);
        }
    }
    if (const sys::Bound2d now = PlanBox(beam); !now.IsEmpty()) places.push_back(now.Inflate(kReach, kReach));

    // The beams the edit may have cut or freed, this one first unless it is gone; in floor
    // order.
    std::vector<ZrdMBFouces*> beams;
    if (!beam.IsErased()) beams.push_back(&beam);
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* other = dynamic_cast<ZrdMBFouces*>(database->GetObject(floor->EntityAt(i)));
        if (other == nullptr || other == &beam || other->Handle() == beam.Handle()) continue;
        const sys::Bound2d box = PlanBox(*other);
        for (const sys::Bound2d& place : places) {
            if (!box.IsEmpty() && box.Intersects(place)) {
                beams.push_back(other);
                break;
            }
        }
    }
    std::vector<ZrdMBFouces*> changed;
    {
        // Cutting moves no member: one plan index serves them all.
        ScopedNeighbourPlanIndex index(*database, beam.BlockId());
        for (ZrdMBFouces* cut : beams)
            if (RecutFromNeighbours(*cut)) changed.push_back(cut);
    }
    ClearBeamFormNeighbours();
    // Each frame draws a member as it is; the frame the view keeps showed the old cuts.
    if (sys::Editor* editor = sys::OpenEditor())
        for (ZrdMBFouces* cut : changed)
            editor->DropCachedDrawing(cut);
}

} // namespace zelmont
