// SpanHit: where a pick lies on a beam — the span (or the span after a gap), the distance
// along the hit centre-line segment, the span's width and the 1-based end vertex of the
// segment. The beam model's location record is that answer.
#pragma once

#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

using SpanHit = BeamLocation;

} // namespace korvath
