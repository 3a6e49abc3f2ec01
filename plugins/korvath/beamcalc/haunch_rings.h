// The rings and legs of the stirrups inside a vertical haunch, and the inner rings of
// stirrups with more than three legs: StirrupRing records into the group owner's
// stirrupRings, single legs into the calculator's singleLegBars.
#pragma once

#include <vector>

#include "plugins/korvath/beamcalc/stirrup_positions.h"

namespace korvath {

class BeamRebarCalculator;

// The vertical distance from the site's point to its haunch plane, unrounded; a start
// haunch for a site of kind 3, else the end haunch.
double HaunchDepth(const BeamRebarCalculator& calculator, const StirrupSite& site);
// One outer ring for the sites of a haunch, its height running from the depth at the first
// site to that at the last.
void AddHaunchRings(int ringWidth, const std::vector<StirrupSite>& sites, BeamRebarCalculator& calculator,
                    bool atStart);
// The single legs of a haunch whose first site has an odd leg count.
void AddHaunchLegs(int ringHeight, int legExtra, const std::vector<StirrupSite>& sites,
                   BeamRebarCalculator& calculator, bool atStart);
// The inner rings of the sites with more than three legs; a height of 0 selects the haunch
// form (heights from the haunch depths). Equal rings of one layout side by side become one
// ring with several locations.
void AddInnerRings(int ringWidth, double tolerance, int legExtra, const std::vector<StirrupSite>& sites,
                   BeamRebarCalculator& calculator, int height, int tipHeight, int baseHeight, bool atStart);

} // namespace korvath
