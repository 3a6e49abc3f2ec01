// What the tests of the host ask the column maker module for: a rectangular frame column with
// a bar at each corner and one outer hoop, made with the maker's own copy of the column.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sys {
class HandledObject;
}

namespace pellimor::testing {

constexpr int kMakeColumn = 1000;
constexpr int kReadColumnBar = 1001;
constexpr int kMakeNode = 1002;
constexpr int kReadNodeBar = 1003;
constexpr int kMakeSill = 1004;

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

// An L-shaped shaped node, 3 m by 3 m from (x, y) along +x then +y, its section 300 wide with
// one C20 bar dot 150 to the left of the path and 100 up and one hoop "C8@200", lying
// `offset` from the floor's top.
struct NodeRecipe {
    double x = 0, y = 0;
    std::int32_t offset = -300;
    // The made node; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

// A stored longitudinal node bar read back by the maker's own copy of the bar.
struct NodeBarView {
    const sys::HandledObject* bar = nullptr;
    bool read = false;
    std::uint64_t owner = 0;
    std::vector<std::vector<std::array<double, 2>>> runs; // plan vertices of each run
};

// A door sill from (x, y) along +x, its section 400 wide and 300 high standing on the floor
// line, with two C25 bar dots 150 up, the diagonals "2C16" 1100 long and one open stirrup
// "C10/8@100" whose end legs turn inward under the floor line.
struct SillRecipe {
    double x = 0, y = 0;
    double length = 2000;
    // The made sill; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

} // namespace pellimor::testing
