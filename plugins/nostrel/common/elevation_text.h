// Elevation texts of the property pane: the offset from the top of the floor in metres ("随层"
// for none), followed in parentheses by the absolute elevation. Typed numbers with a point, or
// below 10, are metres; others millimetres ("3000" and "3.0" are both 3 m).
#pragma once

#include <string>

namespace nostrel {

// "随层(3.0)" for offset 0 under a floor top of 3000; "-0.050(2.950)" for -50.
std::wstring FormatElevationText(int offset, int floorTop);
// FormatElevationText against the current floor's top.
std::wstring FormatTopElevationText(int offset);

// The edited text into *offset: an absolute part that differs from currentAbsolute wins,
// taken relative to reference; otherwise the offset part ("随层" is 0). A text without a
// number leaves *offset as it was.
void ParseElevationTextEx(const wchar_t* text, int* offset, int currentAbsolute, int reference);
// The same for a top: the absolute part compared with *offset + floorTop, relative to floorTop.
void ParseTopElevationText(const wchar_t* text, int* offset, int floorTop);

} // namespace nostrel
