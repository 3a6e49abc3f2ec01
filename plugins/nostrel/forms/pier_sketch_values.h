// The values of the raft panel's pier sketch, read from and typed into the pier template:
// 1 X bars, 2 Y bars, 3 width, 4 length, 6 depth, 11, 9, 10, 5 the slope widths 1 to 4,
// 8 name, 12 hook text, 13 the recognition check box.
#pragma once

#include <string>

namespace nostrel {

class ZrdZD;

// false for an id the sketch does not carry.
bool GetPierSketchValue(int id, const ZrdZD& pier, bool recognize, std::wstring* out);
// Sizes take the number's absolute value, truncated, low 16 bits; a slope width typed with a
// leading "=" goes to all four; a bar text without a notation changes nothing; 13 toggles
// *recognize.
void SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize);

} // namespace nostrel
