// Joins the rows of the span before a support with the rows of the span after it where
// the beam line turns at the support (kinds 2 and 3, to one side or the other) or is
// straight in plan but bends in elevation (kind 5).
#pragma once

namespace korvath {

struct BarRunList;
class BeamRebarCalculator;

// keepEnds leaves the meeting points where they are instead of moving them onto the
// crossing of the two bar lines.
void JoinRowListsAtBend(BarRunList& listA, BarRunList& listB, BeamRebarCalculator* calculatorB, int kind,
                        bool keepEnds);

} // namespace korvath
