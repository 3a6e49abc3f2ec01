// The values of the raft panel's pier sketch, read from and typed into the pier template:
// 1 X bars, 2 Y bars, 3 width, 4 length, 6 depth, 11, 9, 10, 5 the slope widths 1 to 4,
// 8 name, 12 hook text, 13 the recognition check box.
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

class ZrdZD;

// false for an id the sketch does not carry.
bool GetPierSketchValue(int id, const ZrdZD& pier, bool recognize, std::wstring* out);
// The sizes are read by the one rule for typed numbers, in whole millimetres from 100 to 60000
// as the pier's 尺寸 row takes them: not taken, the answer names the size, the text and the
// range, and the pier keeps its size; a rounding is said in its message. A slope width (or
// "J" and its angle) is read as the pier's text in the view reads it, refused alike; typed
// with a leading "=" it goes to all four. A bar text without a notation changes nothing; 13
// toggles *recognize. Every edit but a refused size or slope answers taken.
ui::TypedNumber SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize);
// The name that a refusal of `id` is shown under; empty for an id that is no size or slope.
const wchar_t* PierSketchSizeName(int id);

} // namespace nostrel
