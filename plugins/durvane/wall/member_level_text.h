// The level texts of the walls in the property pane: the offset in metres (or "随层" for 0)
// followed by the absolute level in brackets, and their reading back when the user edits them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace durvane {

// "随层(3)", "-0.5(2.5)": numbers as a wide output stream writes them by default.
std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute);

// An edited level text as the offset it gives, in mm. Without "(": "随层" is 0, any other text
// its leading number of metres cut to the millimetre (0 when it has none). With "(": the part
// before it read so ("随层" reads 0); when that equals the current offset, the user edited the
// level in the brackets, and the offset is the bracketed metres cut to the millimetre less the
// reference level the offset counts from; otherwise it is the part before. Nothing for a level
// past what 32-bit millimetres hold, which would wrap.
std::optional<std::int32_t> ReadMemberLevelText(std::wstring_view text, std::int32_t current,
                                                std::int32_t reference);

} // namespace durvane
