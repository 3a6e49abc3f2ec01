// What the stair bars share when the rebar list edits them: the number in a cell, the item a
// cell code names, and a bar end put at a length.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolvek/sys/geometry/point3d.h"

namespace mirvale {

// A cell's number is the whole number at the front of its text, 0 for none. True with it when
// it lies from low to high; else false, the refusal (the column's name, the text, the range)
// said on the prompt line, so that the bar keeps what it had.
bool ListNumberWithin(const wchar_t* name, const wchar_t* text, std::int64_t low, std::int64_t high, int* value);
// The code's low byte, plus its third byte less one when that byte is set.
std::size_t ListEditItem(int code);
// The point at distance length from `from` in the direction of `toward`; `toward` itself when
// the two coincide.
sys::Point3d PointAtDistance(const sys::Point3d& from, const sys::Point3d& toward, double length);

} // namespace mirvale
