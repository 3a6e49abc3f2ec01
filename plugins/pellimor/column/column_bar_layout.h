// The layout of a new column's bars with the first stub chosen in the placement panel:
// neighbouring bars alternate between the high and the low stub (高桩 / 低桩) as they are
// walked round the section on the plan, and the bar list takes the walking order.
#pragma once

namespace pellimor {

class CZhuGouJian;

// A polygonal section: walked along its outlines from the lowest-left edge.
void LayoutPolygonBars(CZhuGouJian& column, bool firstHighStub);
// A round section: walked counter-clockwise round the circle's centre from the lowest bar
// (the leftmost of those level with it). Nothing without a circular first outline.
void LayoutRoundBars(CZhuGouJian& column, bool firstHighStub);

} // namespace pellimor
