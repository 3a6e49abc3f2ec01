// The values of the raft panel's pier sketch, read from and typed into the pier template:
// 1 X bars, 2 Y bars, 3 width, 4 length, 6 depth, 11, 9, 10, 5 the slope widths 1 to 4,
// 8 name, 12 hook text, 13 the recognition check box.
#pragma once

#include <string>

namespace nostrel {

class ZrdZD;

// false for an id the sketch does not carry.
bool GetPierSketchValue(int id, const ZrdZD& pier, bool recognize, std::wstring* out);
// A size (width, length, depth) is the number at the start of the text whatever its sign, cut
// to whole millimetres; a slope width (or "J" and its angle) is read as the pier's text in the
// view reads it, typed with a leading "=" it goes to all four. A bar text without a notation
// changes nothing; 13 toggles *recognize. The answer is empty, or the refusal of a size or run
// that its 16-bit field cannot hold (the pier then keeps its own).
std::wstring SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize);

} // namespace nostrel
