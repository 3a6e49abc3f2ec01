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

// The refusal of a top offset (millimetres) the rows cannot show: its level, its bottom `height`
// below or the bottom's level beyond an int. It names the row, the text and the range of the
// row's own offset, which is the top less `shift`; empty when they can show it.
std::wstring TopOffsetRefusal(const wchar_t* row, const std::wstring& text, double top, double shift, double height);

enum class ElevationRowEdit { kOtherRow, kTaken, kRefused };

// kTaken: the row is one of the two, the top offset and the row's new text are set. The top row
// reads the text as the members' top elevation texts are read (an offset in metres, or
// millimetres for a whole number of 10 or more, "随层", a real elevation in brackets that wins
// when the offset is left as it was); the bottom row likewise, its real elevation taken when
// it differs from the bottom's. kRefused, the offset kept and the refusal said on the prompt
// line: a text with no number, and a top or bottom whose level an int cannot hold.
ElevationRowEdit ApplyElevationRow(const wchar_t* name, const std::wstring& text, double height, int* topOffset,
                                   std::wstring* shown);

} // namespace korvath
