// What the tests of the host ask the column maker module for: a rectangular frame column with
// a bar at each corner and one outer hoop, made with the maker's own copy of the column.
#pragma once

#include <cstdint>

namespace sys {
class HandledObject;
}

namespace pellimor::testing {

constexpr int kMakeColumn = 1000;

struct ColumnRecipe {
    const wchar_t* name = L"KZ1";
    double x = 0, y = 0; // the section's corner in plan
    std::int32_t size = 600;
    std::int32_t densified = 100;
    std::int32_t normal = 200;
    // The made column; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

} // namespace pellimor::testing
