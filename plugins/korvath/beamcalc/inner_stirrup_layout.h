// InnerStirrupLayout: the width of the inner rings of a stirrup with more than two legs and
// where they sit across the beam.
// stub: filled in with the inner stirrup layout; until then no inner ring is laid out.
#pragma once

#include <vector>

namespace korvath {

class BeamRebarCalculator;

// Clears offsets, then one offset per inner ring (from one side of the outer ring to the
// near side of the inner ring) and the inner width, for the legs, the reference bar count and
// the outer ring's width.
void InnerStirrupLayout(BeamRebarCalculator& calculator, int legs, int bars, int width,
                        std::vector<double>& offsets, int& innerWidth);

} // namespace korvath
