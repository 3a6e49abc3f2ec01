// The support search's test whether a found beam runs on past another beam's end (the
// module sets SupportList::continuesBeamAt to it when it loads).
#pragma once

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

// ZrdFoucs::ContinuesBeamAt of a beam entity; false for any other entity.
bool BeamContinuesAt(const sys::Entity& beam, const sys::Point2d& endPoint, const sys::Line2d& line,
                     int width, int spanIndex);

} // namespace korvath
