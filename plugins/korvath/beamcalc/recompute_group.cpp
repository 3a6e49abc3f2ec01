// Single-group recalculation for the beam rebar editor.
#include "plugins/korvath/beamcalc/recompute_group.h"

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

BeamRebarCalculator*
RecomputeGroup(BeamCalcContext& context, int spanIndex, std::uint64_t ownerId,
               const std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>>* extraRanges,
               std::vector<std::unique_ptr<ZrdGroupRing>>* ringGroups) {
    // Both resets run before the index check, so even a null return leaves the context cleared.
    context.Reset();
    context.ResetCalculation();
    if (spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= context.calculators.size()) return nullptr;
    BeamRebarCalculator* c = context.calculators[static_cast<std::size_t>(spanIndex)].get();
    BeamRebarCalculator* first = context.calculators.front().get();
    // Marks the calculator for the length of this run only; it is cleared before the return, so a
    // new early exit in between would leave it set.
    c->singleGroup = 1;
    // The preparation steps go through the chain's first calculator, whichever span was edited,
    // and must precede the zone and bar steps on `c`.
    first->SetUp();
    if (context.OptionBit0()) first->BreakAtPlanKinks();
    if (context.OverrideMode()) {
        first->FitBarsToSlopedTop();
        first->BreakAtProfileKinks();
    }
    c->CollectSideBarOffsets();
    first->ComputeStirrupRunOn();
    c->RebuildStirrupZones();
    // Replaced after the zones are rebuilt and before the bars are made from the span. A list too
    // short for this index leaves the span's own ranges.
    if (extraRanges != nullptr && static_cast<std::size_t>(spanIndex) < extraRanges->size() &&
        c->span != nullptr)
        c->span->extraStirrupRanges = (*extraRanges)[static_cast<std::size_t>(spanIndex)];
    c->CreateTransverseBars(nullptr, ownerId);
    c->HandOverTieGroups(9);
    // Without the beam's groups the rings are still labelled as the editor shows them.
    std::vector<std::unique_ptr<ZrdGroupRing>> scratch;
    c->MakeRingGroups(ringGroups != nullptr ? *ringGroups : scratch, ownerId);
    // Registers the groups of the whole context, not just those of the edited span.
    for (const BarGroup& group : context.groupLists)
        context.RegisterBars(group);
    c->singleGroup = 0;
    return c;
}

} // namespace korvath
