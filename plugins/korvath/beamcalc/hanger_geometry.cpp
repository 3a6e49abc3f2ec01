// Hanger bar shape and spread.
#include "plugins/korvath/beamcalc/hanger_geometry.h"

#include <cmath>

namespace korvath {

HangerShape HangerShapeFor(int sectionHeight, int height) {
    HangerShape shape;
    shape.angle = sectionHeight <= 800 ? 45 : 60;
    // Single precision, as the stored incline lengths have always been computed.
    const float s = std::sin(static_cast<float>(shape.angle) * 0.017453292f);
    shape.slope = static_cast<int>(std::trunc(static_cast<float>(height) / s));
    return shape;
}

HangerSpread HangerSpreadFor(int sectionWidth, int sideCover, int count) {
    HangerSpread spread;
    spread.reach = sectionWidth - 2 * sideCover - 48;
    spread.spacing = count > 1 ? spread.reach / (count - 1) : 0;
    return spread;
}

} // namespace korvath
