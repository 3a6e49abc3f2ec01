// ROOF: draws sloped roofs (屋面) on the current floor, one after another. The first three
// corners of each take typed (or picked-text) absolute elevations, or the elevation of a
// stored roof whose outline they lie on, so that neighbouring roofs share their edges; every
// later corner lies on the plane of the first three.
#pragma once

#include <string>
#include <string_view>

namespace korvath {

// A typed elevation, read by the level rule: an absolute value in metres, or millimetres for a
// whole number of 10 or more ("3.6", "3600"); 随层 is the floor top. *offset becomes that value
// less the floor top; false, *offset unchanged, when the text is no level, with the refusal
// (the field, the text, the range) in *said; a level past the millimetre is taken rounded and
// *said says so; otherwise *said is empty.
bool TypedRoofOffset(std::wstring_view text, int floorTop, int* offset, std::wstring* said);

// The command function, run on the command thread.
void RoofDrawCommand();

} // namespace korvath
