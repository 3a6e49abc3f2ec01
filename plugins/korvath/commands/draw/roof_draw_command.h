// ROOF: draws sloped roofs (屋面) on the current floor, one after another. The first three
// corners of each take typed (or picked-text) absolute elevations, or the elevation of a
// stored roof whose outline they lie on, so that neighbouring roofs share their edges; every
// later corner lies on the plane of the first three.
#pragma once

#include <string_view>

namespace korvath {

// A typed elevation: an absolute value in metres or millimetres, leading blanks skipped.
// *offset becomes that value less the floor top T; false, *offset unchanged, when the text
// holds no number.
bool TypedRoofOffset(std::wstring_view text, int floorTop, int* offset);

// The command function, run on the command thread.
void RoofDrawCommand();

} // namespace korvath
