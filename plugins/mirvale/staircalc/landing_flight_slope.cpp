/*
 * Works out the slope from the rounded tread and riser, then the lengths across it from its sine
 * and cosine, so those must be set first.
 */
#include "plugins/mirvale/staircalc/landing_flight_slope.h"

#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

LandingFlightSlope LandingFlightSlopeOf(const MirvaleData_AT& f, const FlightLayoutInputs& in) {
    LandingFlightSlope g;
    g.L = f.length;
    g.H = f.height;
    g.t = f.thickness;
    g.bs = static_cast<float>(g.L / f.stepCount);
    g.hs = static_cast<float>(g.H / (f.stepCount + 1));
    const double alpha = std::atan(g.hs / g.bs);
    g.sinA = std::sin(alpha);
    g.cosA = std::cos(alpha);
    g.tanA = std::tan(alpha);
    g.tp = g.t / g.cosA;
    g.cp = 15.0 / g.cosA;
    // A slope of 30° and t = 120 give 90 / 0.5 = 180.
    g.s = (g.t - 30.0) / g.sinA;
    g.a = in.lowSupport;
    g.b = in.highSupport;
    g.u = {g.cosA, g.sinA};
    g.intoWaist = {g.sinA, -g.cosA};
    g.w = {-16.0 * g.sinA, 16.0 * g.cosA};
    g.k = 16.0;
    if (!f.section.figures.empty()) {
        // Both offsets turn together, so the bars on the slope and on the flat parts stay on the
        // same side.
        g.w = {-g.w.x, -g.w.y};
        g.k = -16.0;
    }
    return g;
}

} // namespace mirvale
