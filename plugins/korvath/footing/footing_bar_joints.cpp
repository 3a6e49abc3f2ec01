#include "plugins/korvath/footing/footing_bar_joints.h"

namespace korvath {

std::vector<RebarJoint> FootingBarJoints(int barLength, int stockLength, const RebarJoint& joint) {
    std::vector<RebarJoint> joints;
    int rest = barLength;
    if (stockLength <= 0 || rest < stockLength) return joints;
    const int j = joint.EffectiveLength();
    int piece = stockLength - j;
    // A joint as long as the stock would give pieces of no length: no joints then.
    if (piece <= 0 || stockLength - 2 * j <= 0) return joints;
    while (piece < rest - j) {
        rest -= piece + j;
        RebarJoint placed = joint;
        placed.gap = piece;
        joints.push_back(placed);
        piece = stockLength - 2 * j;
    }
    return joints;
}

} // namespace korvath
