// A member's top typed as the program's elevation texts are read (ParseTopElevationText: an
// offset in metres, or millimetres for a whole number of 10 or more, "随层", a level in brackets),
// with the one refusal the members keep: a top whose level, or whose bottom's, leaves what an int
// holds could not be shown or built.
#pragma once

#include <climits>
#include <string_view>

namespace korvath::notation {

// The text read into *offset (in and out). A text without a number gives INT_MAX, the no-value
// result, which each member reads as its Part says. False, *offset kept and the refusal said on
// the prompt line naming `row`, when the level of the new top (offset plus `floorTop`) or of the
// bottom `height` below it lies past the int.
bool ReadTypedTopElevation(const wchar_t* row, std::wstring_view text, int floorTop, int* offset,
                           double height = 0.0);

} // namespace korvath::notation
