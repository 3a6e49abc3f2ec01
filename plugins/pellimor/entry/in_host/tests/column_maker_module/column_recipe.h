// What the tests of the host ask the column maker module for: a rectangular frame column with
// a bar at each corner and one outer hoop, made with the maker's own copy of the column.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class HandledObject;
}

namespace pellimor::testing {

constexpr int kMakeColumn = 1000;
constexpr int kReadColumnBar = 1001;

struct ColumnRecipe {
    const wchar_t* name = L"KZ1";
    double x = 0, y = 0; // the section's corner in plan
    std::int32_t size = 600;
    std::int32_t densified = 100;
    std::int32_t normal = 200;
    // The made column; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

// A stored column bar read back through its record by the maker's own copy of the bar, so
// that a test of the host sees what the loaded module stored.
struct ColumnBarLinks {
    const sys::HandledObject* bar = nullptr;
    bool read = false;
    bool isDowel = false;
    struct Run {
        std::uint64_t lowerBarId = 0;
        std::uint64_t upperBarId = 0;
    };
    std::vector<Run> runs;
};

} // namespace pellimor::testing
