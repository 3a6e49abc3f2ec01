// What the bar layouts of BT and CT start from: the run L, the rise H and the thickness t; the
// tread bs and riser hs of the layout, in single precision; the slope α and its direction u,
// the normal intoWaist; the waist depth tp = t / cos α and the 15 mm cover across the slope
// cp; s = (t − 30) / sin α, the run along the slope over which the bars of a junction cross;
// the supports a (low) and b (high); and the distribution bars' offsets, w off the slope and
// k off a flat part, 16 mm above, or below when the section carries figures.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

class MirvaleData_AT;
struct FlightLayoutInputs;

struct LandingFlightSlope {
    double L = 0, H = 0, t = 0, bs = 0, hs = 0;
    double sinA = 0, cosA = 0, tanA = 0, tp = 0, cp = 0, s = 0, a = 0, b = 0;
    sys::Point2d u, intoWaist, w;
    double k = 0;
};

// For a flight with geometry (stepCount > 0).
LandingFlightSlope LandingFlightSlopeOf(const MirvaleData_AT& flight, const FlightLayoutInputs& in);

} // namespace mirvale
