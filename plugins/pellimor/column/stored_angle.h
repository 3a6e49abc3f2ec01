// A plan direction is stored as one float angle. The float nearest a direction's angle
// need not give that angle again once read back as a direction (near ±π it lands past
// the cut and comes back with the other sign), so the record would change on every save:
// the angle stored is one that reads back as itself.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

sys::Point2d DirectionFromStoredAngle(float angle);
float StoredAngleOf(const sys::Point2d& direction);

} // namespace pellimor
