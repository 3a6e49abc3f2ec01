// BeamRebarCalculator: the calculation steps that later work fills in. Each stub keeps the
// chain walk of its step, so that the calculation runs end to end with the bars of the set-up
// step unchanged.
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

namespace {

// Calls the step on every following group; a recompute of one group stops after it.
template <typename Step> void WalkGroups(BeamRebarCalculator* c, Step step) {
    if (c->singleGroup != 0) return;
    if (BeamRebarCalculator* following = c->NextGroup()) step(following);
}

} // namespace

// stub: filled in with the bar rules of sloped beams.
void BeamRebarCalculator::ApplyBarRules(int flags) {
    WalkGroups(this, [flags](BeamRebarCalculator* c) { c->ApplyBarRules(flags); });
}

// stub: filled in with the joints along slope lines.
void BeamRebarCalculator::FitJointsToSlopeLines() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->FitJointsToSlopeLines(); });
}

} // namespace korvath
