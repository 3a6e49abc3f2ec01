// TruncatedDrawnValue: a coordinate or length read from the drawing as the recognition keeps
// it, in whole millimetres.
#pragma once

namespace korvath {

// Truncated toward zero and held to +-2147483647; a value that is no number (a damaged
// drawing's) gives 0.
int TruncatedDrawnValue(double v);

} // namespace korvath
