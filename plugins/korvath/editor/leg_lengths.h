// The lengths the stirrup-leg bars of one record take from a typed "L-a/b": rising from a to
// b in bar order when the span's start is free, falling from b to a when its end is free,
// all a otherwise.
#pragma once

#include <vector>

namespace korvath {

std::vector<int> LegLengthsAlong(int a, int b, int barCount, int side);

} // namespace korvath
