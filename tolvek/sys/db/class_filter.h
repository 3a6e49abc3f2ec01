// sys::ClassFilterMap: which member classes a floor or building shows, by class name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sys {

struct ClassFilterEntry {
    std::uint64_t firstHandle = 0; // the first member of the class met
    bool visible = true;
};

// From class name (8-bit, as ClassName answers it) to its entry. The display-filter list
// and the whole-building views read it.
using ClassFilterMap = std::map<std::string, ClassFilterEntry>;

} // namespace sys
