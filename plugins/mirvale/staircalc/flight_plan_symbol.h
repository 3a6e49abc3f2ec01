// The plan symbol of a flight in the model view, (across, along): its outline of the whole
// length, one line across at each given y, and the "上" with its arrow one to three treads up
// from base.
#pragma once

#include <vector>

namespace sys {
class WorldDraw;
}

namespace mirvale {

void DrawFlightPlanSymbol(sys::WorldDraw* draw, double width, double totalLength, const std::vector<double>& lines,
                          double base, double tread);

} // namespace mirvale
