// The layout of a new column's bars with the first stub chosen in the placement panel:
// neighbouring bars alternate between the high and the low stub (高桩 / 低桩) as they are
// walked round the section on the plan, and the bar list takes the walking order.
#pragma once

namespace pellimor {

class CZhuGouJian;

// A polygonal section: walked along its outlines from the lowest-left edge.
void LayoutPolygonBars(CZhuGouJian& column, bool firstHighStub);
// A round section: the dots closer than 3r to the centre (r: the circle's radius less 40)
// walked counter-clockwise round it from the lowest (the leftmost of those level with it),
// in the list places those dots held. Nothing without a circular first outline.
void LayoutRoundBars(CZhuGouJian& column, bool firstHighStub);

} // namespace pellimor
