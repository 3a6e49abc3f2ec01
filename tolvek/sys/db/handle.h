// Object handles: the bit layout that names a handle page and a slot, and the tag generator.
//
// A handle is a 64-bit value:
//
//   bits  0-7   low byte of the page number (pages count from 1; 0 = no handle)
//   bits  8-23  slot within the page (0 to 65 535)
//   bits 24-38  tag: 15 pseudo-random bits drawn when the handle was made
//   bit  39     0
//   bits 40-47  high byte of the page number
//   bits 48-63  0
//
// The tag keeps a handle that outlived its object from finding the next object stored in
// the same slot. The erased flag is not part of the handle: it is bit 56 of the object's id
// word. Handle 1 (page 1, slot 0, no tag) is always a database's default building.
#pragma once

#include <cstdint>

namespace sys {

inline constexpr std::uint32_t kHandlePageCount = 510;   // pages of one database
inline constexpr std::uint32_t kHandlePageSlots = 65536; // slots of one page
inline constexpr std::uint64_t kDefaultBuildingHandle = 1;

// The page number of a handle: 0 means that there is no handle.
constexpr std::uint32_t HandlePageNumber(std::uint64_t h) {
    return static_cast<std::uint32_t>((h & 0xFF) | ((h >> 32) & 0xFF00));
}

// The slot within its page.
constexpr std::uint32_t HandleSlot(std::uint64_t h) {
    return static_cast<std::uint32_t>((h >> 8) & 0xFFFF);
}

// The 15-bit tag, in the low bits of the result.
constexpr std::uint32_t HandleTag(std::uint64_t h) {
    return static_cast<std::uint32_t>((h >> 24) & 0x7FFF);
}

// A handle from its page number (1 to 65 535), slot and tag (low 15 bits used).
constexpr std::uint64_t MakeHandle(std::uint32_t page, std::uint32_t slot, std::uint32_t tag) {
    return (static_cast<std::uint64_t>(tag & 0x7FFF) << 24) | (static_cast<std::uint64_t>(slot & 0xFFFF) << 8) |
           (page & 0xFF) | (static_cast<std::uint64_t>(page & 0xFF00) << 32);
}

// Draws the next tag of the program-wide generator (state = state * 214013 + 2531011,
// tag = (state >> 16) & 0x7FFF). The generator is seeded with the calendar time in
// seconds when the program starts.
std::uint32_t DrawHandleTag();

// Restarts the generator from a given state (tests and benchmarks that want fixed tags).
void SeedHandleTags(std::uint32_t state);

} // namespace sys
