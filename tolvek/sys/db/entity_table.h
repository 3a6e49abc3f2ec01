// sys::EntityTable: one entry of a floor's entity list, and the meanings of its flags.
#pragma once

#include <cstdint>

namespace sys {

// Entry flags as the document uses them. 0x1 and 0x4 are never stored; the others only in
// a floor's in-memory copy record.
inline constexpr std::int32_t kEntrySelected = 0x1;
inline constexpr std::int32_t kEntryHidden = 0x2;
inline constexpr std::int32_t kEntryHighlighted = 0x4;
inline constexpr std::int32_t kEntryCached = 0x8;     // drawn through the entry's display list
inline constexpr std::int32_t kEntryShowsBars = 0x10; // the member shows its bars in the rebar view
// A bar is listed cached and hidden: the plan view does not show bars.
inline constexpr std::int32_t kBarEntryFlags = kEntryCached | kEntryHidden;

struct EntityTable {
    std::int32_t flags = 0;
    std::uint64_t handle = 0;
    std::int32_t displayList = 0; // the document's cached drawing (an OpenGL list id; 0 = none)
};

} // namespace sys
