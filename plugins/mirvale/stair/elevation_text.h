// The elevation rows of a stair's property list, "顶标高(m)" and "底标高(m)": the offset from
// the floor in metres, or 随层 when it follows the floor, then the actual elevation in
// parentheses, 1.5(4.5) or 随层(3); and what an edited text of that form sets the offset to.
#pragma once

#include <string>

namespace mirvale {

// offset and absolute in millimetres; the numbers printed as a wide stream prints a double.
std::wstring ElevationText(int offset, int absolute);
// The new offset for an edited text. With a "(": when the number before it equals the current
// offset (the user left it), the number after it is the new actual elevation in metres, from
// which floorShift (the floor's bottom, for the top also its storey) is taken; otherwise the
// number before it. Without one, the text's number. A text that is no number gives 0 (it
// follows the floor); numbers beyond an int are held at its ends.
int OffsetFromElevationText(const std::wstring& text, int currentOffset, int floorShift);

} // namespace mirvale
