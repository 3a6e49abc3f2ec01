// The dimension of a landing's length in the detail section, under the pick tag by which the
// detail drawings route an edit of it to the flight.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

// From a to b (swapped when b lies before a, so that it always runs towards +x), its line
// offset to the left of the run by offset.
void DrawLandingDimension(sys::QuickDraw::IRender* render, std::intptr_t tag, sys::Point2d a, sys::Point2d b,
                          double offset, int textHeight);

} // namespace mirvale
