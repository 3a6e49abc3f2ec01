// StirrupZone: one stretch of a span with one stirrup kind and spacing, as the span stores it.
#pragma once

#include <cstdint>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct StirrupZone {
    // 0 normal spacing, 1 dense, 4 under a haunch, 8 inside a support (an end extension).
    std::uint8_t kind = 0;
    std::uint32_t length = 0;
    std::uint16_t spacing = 0;
    // Filled in by the calculator's stirrup step; 0 when the zone is made.
    std::uint16_t stirrupCount = 0;
    std::uint8_t legs = 0;

    // Always the current form: u8 kind, u32 length, u16 spacing, u16 stirrup count, u8 legs.
    void Write(sys::WriteStream& stream) const;
    // `version` is the span record's: up to 5 the length is 16 bits, below 5 there are no
    // legs (read as 0).
    void Read(sys::ReadStream& stream, int version);

    // All five fields: zones that differ only in their legs are different zones, or a save
    // would lose the legs of the second.
    bool operator==(const StirrupZone&) const = default;
};

} // namespace korvath
