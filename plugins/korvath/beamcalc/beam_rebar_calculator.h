// BeamRebarCalculator: the rebar calculator of one beam span. Only what the joining of bar
// pieces at supports reads is declared here; the calculator's own change extends it.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/notation/beam_section.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdFoucs;

class BeamRebarCalculator {
public:
    ZrdFoucs* beam = nullptr;
    // The calculators of the neighbouring spans; null at the ends of the beam.
    BeamRebarCalculator* previous = nullptr;
    BeamRebarCalculator* next = nullptr;
    std::int32_t spanIndex = 0;
    // The span's centre line from its start to its end.
    std::vector<sys::Point2d> centreLine;
    notation::BeamSection section;

    // Top bars over the start support, in the span, over the end support; then the same
    // for the bottom bars.
    BarGroup topLeftBars;
    BarGroup topMidBars;
    BarGroup topRightBars;
    BarGroup bottomLeftBars;
    BarGroup bottomMidBars;
    BarGroup bottomRightBars;

    // The group of bars starting at a position: 2 start support, 3 inside the span, 4 end
    // support; category 1 the top groups, anything else the bottom groups. Null for other
    // positions.
    BarGroup* GroupAt(std::uint32_t position, int category);
};

class BeamBar;

// Puts the merged bar in place of the absorbed one in the calculator's rows of the
// category, starting with the group of the given start position and going on through the
// later groups the absorbed bar ran over.
void ReplaceBarInRows(BeamRebarCalculator* calculator, BeamBar* merged, const BeamBar* absorbed,
                      std::uint32_t startKind, int category);

} // namespace korvath
