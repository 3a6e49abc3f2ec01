// BeamRebarCalculator: the joint rules of bars on a sloped top and the joints along the slope
// lines, each walking the chain of groups.
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/beamcalc/slope_line_joints.h"

namespace korvath {

namespace {

// Calls the step on every following group; a recompute of one group stops after it.
template <typename Step> void WalkGroups(BeamRebarCalculator* c, Step step) {
    if (c->singleGroup != 0) return;
    if (BeamRebarCalculator* following = c->NextGroup()) step(following);
}

} // namespace

// The joint rules of the bars of a beam that follows the roofs, taken right after the bars
// were laid on its sloped top: top bars (flags -1 or bit 0), bottom bars (bit 1) and side
// bars (bit 2), each by its part's rule with the beam's grade and its secondary-class flag.
// Other beams take their rules with the joint placement, as they always did.
void BeamRebarCalculator::ApplyBarRules(int flags) {
    if (context != nullptr && context->OverrideMode() && beam != nullptr) {
        const bool secondary = IsSecondaryClass(static_cast<std::uint8_t>(beam->Kind()));
        const auto apply = [secondary](BarGroup& group, int part) {
            for (BarRun& run : group.runs)
                for (BeamBar* bar : run.bars)
                    if (bar != nullptr) bar->ApplyJointRule(part, secondary);
        };
        if (flags == -1 || (flags & 1) != 0) {
            apply(topLeftBars, 1);
            apply(topMidBars, 1);
            apply(topRightBars, 1);
        }
        if ((flags & 2) != 0) {
            apply(bottomLeftBars, 2);
            apply(bottomMidBars, 2);
            apply(bottomRightBars, 2);
        }
        if ((flags & 4) != 0) apply(sideBars, 3);
    }
    WalkGroups(this, [flags](BeamRebarCalculator* c) { c->ApplyBarRules(flags); });
}

// A beam laid along several slope lines is cut where one line gives way to the next, before
// the joint placement cuts each stretch by stock length.
void BeamRebarCalculator::FitJointsToSlopeLines() {
    if (context != nullptr && !context->roofSegments.empty()) {
        const std::vector<sys::DirectedSegment2d> lines = SlopeLineJointLines(context->roofSegments);
        for (BarGroup* group : {&topLeftBars, &topMidBars, &topRightBars, &bottomLeftBars, &bottomMidBars,
                                &bottomRightBars, &sideBars})
            FitGroupJointsToLines(*group, lines);
    }
    WalkGroups(this, [](BeamRebarCalculator* c) { c->FitJointsToSlopeLines(); });
}

} // namespace korvath
