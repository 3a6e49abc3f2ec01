// BeamRebarCalculator: where the long bars of the beam are spliced. The chain's spans and
// their bar lists are handed to the joint placement, which gives every bar its joint rule
// and its joints by zones or by stock length.
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/joint_span.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// The spans of the context's chain in span order, each with its seven bar lists.
void FillJointBeam(const BeamCalcContext& context, JointBeam& joints) {
    joints.TakeSettings(ModuleBeamSettings());
    joints.foundation = context.isFoundationBeam != 0;
    joints.optionByte = context.beam != nullptr ? context.beam->shapeMode : 0;
    for (const auto& c : context.calculators) {
        if (c == nullptr) continue;
        std::vector<sys::Point2d> axis;
        if (!c->centreLine.empty()) axis = {c->centreLine.front(), c->centreLine.back()};
        const bool startSupported = !IsFree(c->leftEnd);
        const bool endSupported = !IsFree(c->GroupLast()->rightEnd);
        JointSpan& span = joints.AddSpan(c.get(), std::move(axis), c->GroupLength(), startSupported, endSupported);
        if (c->owner != nullptr) {
            span.mergedInto = c->owner->spanIndex;
            span.spanLength = 0.0;
        }
        span.runs = {&c->topMidBars,    &c->topLeftBars,    &c->topRightBars,   &c->sideBars,
                     &c->bottomMidBars, &c->bottomLeftBars, &c->bottomRightBars};
    }
}

} // namespace

void BeamRebarCalculator::PlaceBarJoints(bool force, int flags, int mode) {
    (void)mode;
    if (context == nullptr) return;
    JointBeam joints;
    FillJointBeam(*context, joints);
    JointSpan* from = joints.SpanOf(this);
    if (from == nullptr) return;
    from->AssignJointRules(flags);
    from->ApplyPresetJoints();
    // A beam that bends, follows a roof or had spans joined is cut by stock length only.
    from->PlaceJoints(force, flags, 0);
}

} // namespace korvath
