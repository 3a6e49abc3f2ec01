// What the tests of the host ask the stair maker module for: a double-flight stair of two
// assemblies over the given rectangle, made with the maker's own copy of the stair member.
#pragma once

#include <cstddef>
#include <vector>

namespace sys {
class HandledObject;
}

namespace mirvale::testing {

constexpr int kMakeStair = 1000;
constexpr int kGroupSizes = 1001;

struct StairRecipe {
    const wchar_t* name = L"LT1";
    double x0 = 0, y0 = 0, x1 = 2700, y1 = 6000;
    int rise = 3000;
    // A spacing of the bottom bars other than 0 replaces the flights' own.
    int bottomSpacing = 0;
    // The made stair; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

// The sizes of a stair's id groups, read from a stair of the maker's own class (a copy of a
// stored one made by serialising it).
struct GroupQuery {
    const sys::HandledObject* stair = nullptr;
    std::vector<std::size_t> sizes;
};

} // namespace mirvale::testing
