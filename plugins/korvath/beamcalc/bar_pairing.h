// Pairing the bars of two rows by spec: each bar of one row that ends at a support (or
// starts there) finds the bar of the other row that continues it, and the two become one.
#pragma once

#include <vector>

namespace korvath {

class BeamBar;
class BeamRebarCalculator;

// The index in `bars` of the bar that continues `bar` at its end (sideFlag clear) or at its
// start (sideFlag set), or -1; a found bar is appended to `bar` and named by it in the
// calculator's rows of the category. Mode 0 matches by offset across the beam (within the
// row spacings, the tolerance and 5 mm), modes 1 to 3 by where the end lines cross. With
// adjust, the meeting ends move 200 mm apart along the partner.
int FindPartnerBar(const std::vector<BeamBar*>& bars, int tolerance, BeamBar& bar, bool fromFront,
                   BeamRebarCalculator* calculator, int category, bool sideFlag, int mode, bool adjust);

} // namespace korvath
