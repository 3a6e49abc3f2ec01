// RebarSpec: the two-byte bar spec (grade and diameter) that every bar record of the module
// carries.
#pragma once

#include <cstdint>
#include <string>

namespace korvath {

struct RebarSpec {
    // 1 = A ... 9 = I (3 = C); 0 = none.
    std::uint8_t grade = 0;
    // Millimetres in the low 7 bits; bit 7 adds half a millimetre.
    std::uint8_t diameter = 0;

    static constexpr std::uint8_t kHalfMillimetre = 0x80;

    int DiameterMm() const { return diameter & 0x7F; }
    bool operator==(const RebarSpec&) const = default;

    // "C12", "C12.5"; a grade outside 1..9 writes no letter, a zero diameter no digits.
    std::wstring Format() const;
};

} // namespace korvath
