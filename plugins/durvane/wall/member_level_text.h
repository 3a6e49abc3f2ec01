// The level texts of the column-wall and the secondary wall in the property pane: the offset in
// metres (or "随层" for 0) followed by the absolute level in brackets, and the edit that takes
// a typed offset, "随层", or a changed bracketed level back to an offset.
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

// "随层(3)", "-0.5(2.5)": numbers as a wide output stream writes them by default.
std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute);

// The offset a typed text stands for. base is what the offset counts from (the floor's bottom,
// plus its storey height for a top): a text whose part before "(" still reads the current
// offset was edited in its brackets, and the bracketed absolute level gives the offset.
std::int32_t EditedLevelOffset(const std::wstring& text, std::int32_t current, std::int32_t base);

} // namespace durvane
