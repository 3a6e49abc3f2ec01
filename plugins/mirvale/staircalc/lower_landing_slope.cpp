#include "plugins/mirvale/staircalc/lower_landing_slope.h"

#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

bool LowerLandingSlopeOf(const MirvaleData_AT& f, LowerLandingSlope& g) {
    g.r = f.StepHeights(&g.heights);
    if (g.heights.size() < 2 || !(g.r > 0.0)) return false;
    const double t = f.thickness;
    g.s = static_cast<float>(f.length) / static_cast<float>(f.stepCount);
    g.theta = std::atan(g.r / g.s);
    g.sinT = std::sin(g.theta);
    g.cosT = std::cos(g.theta);
    g.dv = t / g.cosT;
    g.c = 15.0 / g.cosT;
    g.e2 = (t - 30.0) / g.sinT;
    g.u = {g.cosT, g.sinT};
    return true;
}

} // namespace mirvale
