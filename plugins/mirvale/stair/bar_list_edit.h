// What the stair bars share when the rebar list edits them: the number in a cell, the item a
// cell code names, and a bar end put at a length.
#pragma once

#include <cstddef>

#include "tolvek/sys/geometry/point3d.h"

namespace mirvale {

// The text as a base-10 integer; false when it does not begin with one.
bool ParseListInt(const wchar_t* text, int* value);
// The code's low byte, plus its third byte less one when that byte is set.
std::size_t ListEditItem(int code);
// The point at distance length from `from` in the direction of `toward`; `toward` itself when
// the two coincide.
sys::Point3d PointAtDistance(const sys::Point3d& from, const sys::Point3d& toward, double length);

} // namespace mirvale
