// REROOF: after the sloped roofs of a floor have changed, the bottom slabs of the current floor
// are split again under the roofs of the current layer, and the beams that reach below the
// roofs take their shape under them anew.
#pragma once

namespace korvath {

// The command function, run on the command thread.
void RefreshRoofElevations();

} // namespace korvath
