/*
 * Looks up an end shape's length for the bar's diameter, and adds joints through the bar's
 * template joint.
 */
#include "plugins/korvath/beamcalc/bar_joint_cut.h"

#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

int EndShapeLength(const RebarShapeCode& shape, const BeamBar& bar) {
    int length = 0;
    shape.Length(RebarSpec::DiameterMm(bar.kindSpec.spec.diameter), &length);
    return length;
}

bool AppendJointAt(BeamBar& bar, std::int64_t distance) {
    // Checked before the template is written, so a refused joint leaves bar.joint unchanged.
    if (distance < 0 || bar.joints.size() >= kMaxJointsPerBar) return false;
    bar.joint.gap = ClampToInt(distance);
    bar.joints.push_back(bar.joint);
    return true;
}

} // namespace korvath
