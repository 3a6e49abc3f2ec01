// TransformedPointsBox: the plan box of an outline after a placement matrix, as the pile caps
// answer the other modules' box queries.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

// box: maximum x, maximum y, minimum x, minimum y (not the order of sys::Bound2d). Each point
// passes through single precision before it is transformed; an empty list leaves the box at
// -DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX.
void TransformedPointsBox(const std::vector<sys::Point2d>& points, double box[4], const sys::Matrix44& matrix);

} // namespace haldric
