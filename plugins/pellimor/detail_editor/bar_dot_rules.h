// Small rules shared by the detail editor and its callers: whether a stirrup runs along
// the outline, and the upper case of a typed letter.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// More than one path vertex (a closing repeat of the first not counted) lies within about
// 59.4 mm (squared distance below 3528) of an outline vertex; never for a two-point tie.
bool IsOuterStirrupPath(const std::vector<sys::PolyVertex>& path, const std::vector<sys::PolyVertex>& outline);

// 'A'-'Z' as they are, 'a'-'z' raised; false (out untouched) for any other character.
bool AsciiUpper(wchar_t c, std::uint8_t& out);

} // namespace pellimor
