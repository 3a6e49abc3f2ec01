// AddElevationRows and ApplyElevationRow: the top and bottom elevation rows of a foundation
// member in the property pane. Both show and take the offset from the floor's top, with the
// real elevation after it; the bottom row moves the member and keeps its height.
#pragma once

#include <string>

namespace sys {
class EntityPropertyList;
} // namespace sys

namespace korvath {

void AddElevationRows(sys::EntityPropertyList* list, const wchar_t* category, int topOffset, double height);

// The refusal of a text the elevation rows cannot take, naming the row and the text; empty when
// they can. A number is read before the bracket unless the text starts with 随层 or nothing
// stands there, and inside the bracket; a blank text is the floor's top, as the rows read it.
std::wstring ElevationRefusal(const wchar_t* row, const std::wstring& text);

// The refusal of a top offset (millimetres) the rows cannot show: its level, its bottom `height`
// below or the bottom's level beyond an int. It names the row, the text and the range of the
// row's own offset, which is the top less `shift`; empty when they can show it.
std::wstring TopOffsetRefusal(const wchar_t* row, const std::wstring& text, double top, double shift, double height);

enum class ElevationRowEdit { kOtherRow, kTaken, kRefused };

// kTaken: the row is one of the two, the top offset and the row's new text are set, a rounding
// to the millimetre said on the prompt line. A number with a point, or below 10, is metres, a
// whole number of 10 or more millimetres; a bottom typed with its real elevation changed alone is
// taken at that elevation. kRefused: a text that is no level, or one beyond what the offset holds,
// keeps the offset and is refused on the prompt line with the row, the text and what the row takes.
ElevationRowEdit ApplyElevationRow(const wchar_t* name, const std::wstring& text, double height, int* topOffset,
                                   std::wstring* shown);

} // namespace korvath
