// The inner rings of a stirrup with more than two legs: their width and where they sit
// across the outer ring. An inner ring encloses a group of the top bars, so its width is a
// whole number of bar intervals.
#pragma once

#include <vector>

namespace korvath {

class BeamRebarCalculator;
class BeamSettings;

// Clears `offsets` and fills one offset per inner ring: the distance (mm) from one side of
// the outer ring (`width` wide) to the near side of the inner ring; `innerWidth` receives
// the inner rings' width, rounded by the inner stirrup settings.
void InnerStirrupLayout(const BeamSettings& settings, int legs, int bars, int width,
                        std::vector<double>& offsets, int& innerWidth);
// The same with the module's beam settings, for the calculator's ring builder.
void InnerStirrupLayout(const BeamRebarCalculator& calculator, int legs, int bars, int width,
                        std::vector<double>& offsets, int& innerWidth);

} // namespace korvath
