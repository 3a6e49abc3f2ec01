// The layout of a new column's bars with the first stub chosen in the placement panel:
// neighbouring bars alternate between the high and the low stub (高桩 / 低桩) as they are
// walked round the section, and the bar list takes the walking order.
#pragma once

namespace pellimor {

class CZhuGouJian;

// A polygonal section: walked along its outlines from the lowest-left edge.
void LayoutPolygonBars(CZhuGouJian& column, bool firstHighStub);
// A round section: ArrangeCircularBarDots with the first dot high (start 1) or low (start 0).
void LayoutRoundBars(CZhuGouJian& column, bool firstHighStub);
// The dots of a circular section closer than 3r to its centre (r: the circle's radius less
// 40), when there are two or more, take their positions in counter-clockwise order from the
// bottom of the section (in the section's axes), in the list places and bar types they held;
// the k-th of them gets the high stub when start + k is odd. Nothing without a circular first
// outline.
void ArrangeCircularBarDots(CZhuGouJian& column, int start);

} // namespace pellimor
