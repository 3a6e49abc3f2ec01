// The level texts of the column-wall and the secondary wall in the property pane: the offset in
// metres (or "随层" for 0) followed by the absolute level in brackets (sys::ReadTypedLevel takes
// them back).
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

// "随层(3)", "-0.5(2.5)": numbers as a wide output stream writes them by default.
std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute);

} // namespace durvane
