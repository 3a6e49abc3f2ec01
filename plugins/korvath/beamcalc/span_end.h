// SpanEnd: one end of a span as the calculator keeps it. It is the support list of that end:
// the point inside the span the search starts from (origin), the unit vector out of the span
// (direction), the distance to the end point (searchLength, at least the section width), the
// span's box (box3d), the box around the end point (endBox), the storey height and the
// floor's top elevation (elevationOffset, endTag), the wall-fitting mark (endClass), the
// same-floor flag of the support the end point was moved onto (onSameFloor), the support
// hits found (hits) and the support pieces that carry the end (parts).
#pragma once

#include "plugins/korvath/supports/support_list.h"

namespace korvath {

using SpanEnd = SupportList;

// An end without supports is free: a cantilever tip or a junction with the next span.
inline bool IsFree(const SpanEnd& end) {
    return end.parts.empty();
}

} // namespace korvath
