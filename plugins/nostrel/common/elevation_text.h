// Elevation texts of the property pane: the offset from the top of the floor in metres ("随层"
// for none), followed in parentheses by the absolute elevation. Typed numbers with a point, or
// below 10, are metres; other whole numbers millimetres ("3000" and "3.0" are both 3 m).
#pragma once

#include <string>
#include <string_view>

namespace nostrel {

// "随层(3.0)" for offset 0 under a floor top of 3000; "-0.050(2.950)" for -50.
std::wstring FormatElevationText(int offset, int floorTop);
// FormatElevationText against the current floor's top.
std::wstring FormatTopElevationText(int offset);

// A level typed into a 顶标高(m), 底标高(m) or 标高(m) row: the offset, or "随层" for 0, then the
// absolute level in brackets, each in metres or millimetres (a number with a point, or below 10,
// is metres: "3", "3.0" and "3000" are 3 m; "1.2345" is 1234 mm). A changed offset wins; an
// offset left as `*stored` with a bracketed level gives the level less `floorTop`. An empty
// text is 0. False, *stored untouched, for a text without brackets whose offset holds no digit:
// the row's "no level" would set the member 2147 km up and overflow every level counted from it.
bool ParseTopElevationText(std::wstring_view text, int* stored, int floorTop);
// The same for a bottom row: the bracketed level is applied only when it differs from
// `currentAbsolute`, and gives the level less `reference`.
bool ParseElevationTextEx(std::wstring_view text, int* stored, int currentAbsolute, int reference);

} // namespace nostrel
