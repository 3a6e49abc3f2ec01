// stub: filled in with the inner stirrup layout (the reference bar count and the inner
// widths and offsets); until then the count stays as given and no inner ring is laid out.
#include "plugins/korvath/beamcalc/inner_stirrup_layout.h"

#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

void BeamRebarCalculator::ReferenceBarCount(int, int&) {}

void InnerStirrupLayout(BeamRebarCalculator&, int, int, int, std::vector<double>& offsets, int& innerWidth) {
    offsets.clear();
    innerWidth = 0;
}

} // namespace korvath
