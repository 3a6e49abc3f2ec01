// sys::FlipToReadable and sys::MakeReadable: turn a text direction so that the text reads
// from the left, or from the bottom for directions close to straight up.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// With v.x > 0 v is negated only when v.y < -0.999; otherwise unless v.y > 0.999. Whether it
// was negated.
bool FlipToReadable(Point2d& v);
// The same rule with the limit 0.9986.
bool MakeReadable(Point2d& v);

} // namespace sys
