// HaunchWholeValue: the haunch's coordinates and lengths as its bars and support scan keep
// them, in whole millimetres.
#pragma once

namespace korvath {

// Truncated toward zero and held to +-2e9 (far beyond any plan); a value that is no number
// gives 0.
int HaunchWholeValue(double v);

} // namespace korvath
