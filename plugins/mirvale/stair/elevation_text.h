// The elevation rows of a stair's property list, "顶标高(m)" and "底标高(m)": the offset from
// the floor in metres, or 随层 when it follows the floor, then the actual elevation in
// parentheses, 1.5(4.5) or 随层(3) (sys::ReadTypedLevel reads an edited one back).
#pragma once

#include <string>

namespace mirvale {

// offset and absolute in millimetres; the numbers printed as a wide stream prints a double.
std::wstring ElevationText(int offset, int absolute);

} // namespace mirvale
