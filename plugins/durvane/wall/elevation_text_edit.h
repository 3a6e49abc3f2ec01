// The edit of a wall elevation offset (顶标高, 底标高) from its shown text: "随层" or metres,
// optionally followed by the absolute elevation in parentheses, which wins when the part
// before it was left as it was.
#pragma once

#include <cstdint>
#include <optional>

namespace durvane {

// The wall's own offsets take the member level edit (member_level_text.h). A vertex's offset
// differs: a text without "(" other than "随层" changes nothing (no value). reference is the
// floor top for a top offset, the floor bottom for a bottom offset.
std::optional<std::int32_t> VertexElevationOffsetFromText(const wchar_t* t, std::int32_t current,
                                                          std::int32_t reference);

} // namespace durvane
