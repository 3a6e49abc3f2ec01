// ROOF: draws sloped roofs (屋面) on the current floor, one after another. The first three
// corners of each take typed (or picked-text) absolute elevations, or the elevation of a
// stored roof whose outline they lie on, so that neighbouring roofs share their edges; every
// later corner lies on the plane of the first three.
#pragma once

#include <string>
#include <string_view>

namespace korvath {

// A typed elevation: an absolute value in metres when it has a point or its whole part is below
// 10, else in millimetres, to three decimals, as far as the text reads ("3.6", "3600", "3.5ab"
// 3.5 m). *offset becomes that value less the floor top, and true; false, *offset unchanged,
// for a text that begins with no number, without a word, and for one whose offset would
// pass the int range, with the refusal in *said; otherwise *said is empty.
bool TypedRoofOffset(std::wstring_view text, int floorTop, int* offset, std::wstring* said);

// The command function, run on the command thread.
void RoofDrawCommand();

} // namespace korvath
