// PenDrawFlags: the flags word of the options record that the layout drawing hands every
// member's DrawInPenColor: a leading word, then the flags word (bit 0: draw the member).
#pragma once

#include <cstdint>
#include <cstring>

namespace sys {

// The flags word of the record; 0 for no record.
inline std::uint32_t PenDrawFlags(const void* argument) {
    std::uint32_t flags = 0;
    if (argument != nullptr)
        std::memcpy(&flags, static_cast<const unsigned char*>(argument) + sizeof(std::uint32_t),
                    sizeof flags);
    return flags;
}

} // namespace sys
