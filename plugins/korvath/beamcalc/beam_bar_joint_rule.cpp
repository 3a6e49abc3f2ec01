// The joint rule of a computed bar.
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

void BeamBar::ApplyJointRule(int ruleKind, bool flag)
{
    if ((joint.kind & 0x7F) != 0) {
        return;
    }
    const int grade = startCalc != nullptr && startCalc->beam != nullptr ? startCalc->beam->ConcreteGrade() : 0;
    // Type 0 lets the rule take the joint from the settings' joint table.
    JointType type = kJointNone;
    std::vector<int> pieces;
    const int length = ModuleBeamSettings().EvaluateBeamBarRule(ruleKind, grade, kindSpec.kind == 3, flag,
                                                                kindSpec.spec, &type, &pieces);
    pieceLengths = pieces;
    joint.gap = pieces.empty() ? 0 : pieces.front();
    joint.length = static_cast<std::int16_t>(length);
    joint.kind = static_cast<std::uint8_t>((joint.kind & RebarJoint::kMark) | (type & 0x7F));
}

} // namespace korvath
