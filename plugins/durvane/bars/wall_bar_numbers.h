// The numbers typed on a wall bar, into a cell of the rebar list or onto its text in the wall's
// elevation: the whole number at the front of the text, as the bars read it (wcstol: "1500mm"
// is 1500, a text without a number 0). Nothing is said. A field keeps a refusal only where the
// number would wrap what holds it or make a bar that cannot be: outside its range the bar keeps
// what it had.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace durvane {

struct BarNumberRange {
    std::int32_t low = std::numeric_limits<std::int32_t>::min();
    std::int32_t high = std::numeric_limits<std::int32_t>::max();
    // Whether a text that does not begin with a number is refused rather than read as 0.
    bool numberRequired = false;
};

// Any length or leg, its sign kept.
inline constexpr BarNumberRange kAnyBarNumber{};
// A vertical bar's hook, its sign turning the hook; 65535 stands for the closed top (封).
inline constexpr BarNumberRange kVerticalHookRange{-65534, 65534};
// A lap, which the vertical bar's record holds in 16 bits (the horizontal bar's joints alike).
inline constexpr BarNumberRange kLapLengthRange{0, 65535};
// The bars of a row: the list reports the count in 16 bits, and 0 changes nothing.
inline constexpr BarNumberRange kBarCountRange{1, 65535};
// A side of a stirrup: one of no side, or of a negative one, would be no stirrup.
inline constexpr BarNumberRange kStirrupSideRange{1, std::numeric_limits<std::int32_t>::max()};
// A coping bar's piece or leg: a text without a number would leave a leg of 0 or pull the
// bar's end back by the whole piece.
inline constexpr BarNumberRange kCopingPieceRange{std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), true};

// The text's leading whole number; nothing when it lies outside the range (or, where the range
// asks for one, when the text does not begin with a number).
std::optional<std::int32_t> TypedBarNumber(std::wstring_view text, const BarNumberRange& range = kAnyBarNumber);

// The text's leading decimal number cut to the millimetre (as _wtof and a cast read it: "1500.9"
// is 1500, a text without a number 0); nothing when it lies outside the range.
std::optional<std::int32_t> TypedBarDecimal(std::wstring_view text, const BarNumberRange& range = kAnyBarNumber);

} // namespace durvane
