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

// stub: filled in with the breaking of bars at kinks in plan.
void BeamRebarCalculator::BreakAtPlanKinks() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->BreakAtPlanKinks(); });
}

// stub: filled in with the bars on sloped tops.
void BeamRebarCalculator::FitBarsToSlopedTop() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->FitBarsToSlopedTop(); });
}

// stub: filled in with the breaking of bars at kinks of the top profile.
void BeamRebarCalculator::BreakAtProfileKinks() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->BreakAtProfileKinks(); });
}

// stub: filled in with the bar rules of sloped beams.
void BeamRebarCalculator::ApplyBarRules(int flags) {
    WalkGroups(this, [flags](BeamRebarCalculator* c) { c->ApplyBarRules(flags); });
}

// stub: filled in with the side-bar offsets.
void BeamRebarCalculator::CollectSideBarOffsets() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->CollectSideBarOffsets(); });
}

// stub: filled in with the stirrup run-on into supports.
void BeamRebarCalculator::ComputeStirrupRunOn() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->ComputeStirrupRunOn(); });
}

// stub: filled in with the stirrup zones.
void BeamRebarCalculator::BuildStirrupZones() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->BuildStirrupZones(); });
}

// stub: filled in with the laps of mid-span bars.
void BeamRebarCalculator::LapMidBars() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->LapMidBars(); });
}

// stub: filled in with the spacer bars.
void BeamRebarCalculator::PlaceSpacerBars() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->PlaceSpacerBars(); });
}

// stub: filled in with the anchorage at supports and cantilever tips.
void BeamRebarCalculator::AnchorBarEnds() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->AnchorBarEnds(); });
}

// stub: filled in with the level-change ends.
void BeamRebarCalculator::BendAtLevelChanges() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->BendAtLevelChanges(); });
}

// stub: filled in with the row stagger of bottom bars.
void BeamRebarCalculator::StaggerBottomRows() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->StaggerBottomRows(); });
}

// stub: filled in with the joints along slope lines.
void BeamRebarCalculator::FitJointsToSlopeLines() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->FitJointsToSlopeLines(); });
}

// stub: filled in with the bar joints of sloped beams.
void BeamRebarCalculator::PlaceBarJoints(bool force, int flags, int mode) {
    WalkGroups(this, [=](BeamRebarCalculator* c) { c->PlaceBarJoints(force, flags, mode); });
}

// stub: filled in with the stirrups, ties and hanger bars.
void BeamRebarCalculator::CreateTransverseBars() {
    WalkGroups(this, [](BeamRebarCalculator* c) { c->CreateTransverseBars(); });
}

// stub: filled in with the stirrup ring groups; appends this calculator's ring records.
void BeamRebarCalculator::CollectRings(std::vector<KeyedStirrupRing>& out) {
    out.insert(out.end(), keyedStirrupRings.begin(), keyedStirrupRings.end());
}

} // namespace korvath
