// TieBarSpec: tie bars laid on a grid, "C6@600*600矩" (rectangular grid) or "C6@600*600梅"
// (staggered grid); the raft tie-bar settings page holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

struct TieBarSpec {
    std::uint8_t diameter = 0;
    std::uint8_t grade = 0;
    std::uint16_t spacingX = 0;
    std::uint16_t spacingY = 0;
    // 1 staggered grid ("梅"), 0 rectangular grid ("矩").
    std::uint8_t staggered = 0;

    void Clear() { *this = TieBarSpec{}; }
    bool operator==(const TieBarSpec&) const = default;

    // Grade, diameter, "@", then "%d*%d" and the grid mark.
    std::wstring Format(bool glyph = false) const;

    // "C6@600*600矩", "C6@600x600", "C6-600×600M": a grade letter and a strict diameter, a
    // spacing separator, two spacings of up to four significant digits joined by "x", "X",
    // "*" or "×" (neither may be 0), and an optional mark: "梅", "m" or "M" make the grid
    // staggered. False, and `out` untouched, on failure.
    static bool Parse(std::wstring_view text, TieBarSpec* out);
};

} // namespace korvath
