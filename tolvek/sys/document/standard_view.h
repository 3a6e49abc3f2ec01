// The fixed views of the view record by number (0 the plan, 1-4 the sides, 5-8 the corners).
#pragma once

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

// The matrix of a fixed view; any other number is the plan view.
Matrix44 StandardViewMatrix(int number);

// Whether the matrix turns the model as the fixed view does, wherever it is panned.
bool TurnedAsStandardView(const Matrix44& matrix, int number);

} // namespace sys
