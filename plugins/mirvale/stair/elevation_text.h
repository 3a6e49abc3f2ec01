// The elevation rows of a stair's property list, "顶标高(m)" and "底标高(m)": the offset from
// the floor in metres, or 随层 when it follows the floor, then the actual elevation in
// parentheses, 1.5(4.5) or 随层(3); and an edited row's text read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirvale {

// offset and absolute in millimetres; the numbers printed as a wide stream prints a double.
std::wstring ElevationText(int offset, int absolute);

// The offset an edited row gives. Each number is the metres at the front of its part (a text
// that does not begin with one, 随层 among them, reads 0), times 1000 and cut to whole
// millimetres. With a "(": when the part before it still reads the current offset, the part
// after it is the actual elevation, less `base` (the level the offset counts from); else the
// part before it is the offset. Nothing for a number past what 64 bits of millimetres hold.
std::optional<std::int64_t> TypedElevationOffset(const std::wstring& text, std::int32_t current, std::int64_t base);

} // namespace mirvale
