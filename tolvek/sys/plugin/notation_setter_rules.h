// The rules that the bar-notation setters share: negative input is refused with "err", a
// grade code above 15 means none, and a diameter outside 5 to 99 mm means none.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace sys {

// Throws the 8-bit text "err" for a negative value; also for NaN and the infinities, which
// no notation can hold and which could not be converted to an integer safely.
inline void ThrowIfNegative(double value) {
    if (!(value >= 0) || !std::isfinite(value)) throw "err";
}

// The grade code to store: 1 to 15; nothing for 0 (keep the grade) and above 15.
inline std::optional<int> GradeCodeToStore(int grade) {
    if (grade < 1 || grade > 15) return std::nullopt;
    return grade;
}

// The diameter byte of a diameter in mm: the whole millimetres, and the half bit for any
// fraction at all (12.1 is 12 and a half); nothing when the whole part lies outside 5..99.
inline std::optional<std::uint8_t> DiameterByteToStore(float diameter) {
    const double value = diameter;
    if (!(value >= 5) || value >= 100) return std::nullopt;
    const int whole = static_cast<int>(value);
    if (whole < 5 || whole > 99) return std::nullopt;
    const bool half = value > whole;
    return static_cast<std::uint8_t>(whole | (half ? 0x80 : 0));
}

} // namespace sys
