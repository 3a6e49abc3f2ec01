// Elevation texts of the property pane: the offset from the top of the floor in metres ("随层"
// for none), followed in parentheses by the absolute elevation. Typed numbers with a point, or
// below 10, are metres; other whole numbers millimetres ("3000" and "3.0" are both 3 m).
#pragma once

#include <string>

namespace nostrel {

// "随层(3.0)" for offset 0 under a floor top of 3000; "-0.050(2.950)" for -50.
std::wstring FormatElevationText(int offset, int floorTop);
// FormatElevationText against the current floor's top.
std::wstring FormatTopElevationText(int offset);

// A level typed into a 顶标高(m) or 底标高(m) row, by the level rule for these rows (metres, or
// millimetres for a whole number of 10 or more): `current` is the offset the row shows, counted
// from `base`; the value kept is the offset plus `shift` (a member's height for a bottom row).
// False when refused, the refusal said on the prompt line and *kept untouched; a rounding is said.
bool TakeTypedElevation(const wchar_t* row, const wchar_t* text, int current, int base, int shift, int* kept);

} // namespace nostrel
