// The program-wide tag generator of object handles.
#include "tolvek/sys/db/handle.h"

#include <ctime>

namespace sys {

namespace {

// One state for the whole program (in a plug-in: for the module), seeded at start-up.
std::uint32_t& TagState() {
    static std::uint32_t state = static_cast<std::uint32_t>(std::time(nullptr));
    return state;
}

} // namespace

std::uint32_t DrawHandleTag() {
    std::uint32_t& state = TagState();
    state = state * 214013u + 2531011u; // unsigned: wraps modulo 2^32
    return (state >> 16) & 0x7FFF;
}

void SeedHandleTags(std::uint32_t state) {
    TagState() = state;
}

} // namespace sys
