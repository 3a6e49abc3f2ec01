// What the tests of the host ask the wall maker module for: a straight wall of the given
// path (or an L with a third vertex), thickness, rows and covers, or a secondary wall with a
// bar row and ties, made with the maker's own copy of the wall members.
#pragma once

#include <cstdint>

namespace sys {
class HandledObject;
}

namespace durvane::testing {

constexpr int kMakeWall = 1000;
constexpr int kMakeSecondaryWall = 1001;

struct WallRecipe {
    const wchar_t* name = L"Q1";
    double x0 = 0, y0 = 0, x1 = 3000, y1 = 0;
    bool third = false;
    double x2 = 0, y2 = 0;
    std::int32_t thickness = 200;
    std::int32_t rowCount = 2;
    std::int32_t outerCover = 25;
    std::int32_t innerCover = 25;
    // One opening "2C16" on the first segment, 1000 to 2500 along it, 800 to 1800 high.
    bool opening = false;
    // The wall's coping text ("4C12", "2C18;2C16;C8@200;300"); none when null.
    const wchar_t* coping = nullptr;
    // The made wall; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

// A secondary wall 3000 long along x with one bar row C8@200 (across 0 to 1000) and the ties
// C6@600x600矩.
struct SecondaryWallRecipe {
    // The made wall; the caller frees it through its virtual destructor.
    sys::HandledObject* made = nullptr;
};

} // namespace durvane::testing
