// DiagonalBarSpec: the coupling-beam diagonal bars "DX 2C22x2" (对角斜筋) and bent bars
// "JX 2C14x2" (折线筋).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

struct DiagonalBarSpec {
    RebarSpecN bars;
    // Bit 0: 1 diagonal ("D"), 0 bent ("J"); bits 1..7: the multiplier.
    std::uint8_t kind = 0;

    void Clear() { *this = DiagonalBarSpec{}; }
    void Set(int count, int grade, int diameter, int multiplier, bool diagonal);
    void SetMultiplier(int multiplier);
    int Multiplier() const { return kind >> 1; }
    bool IsDiagonal() const { return (kind & 1) != 0; }
    bool IsEmpty() const { return Multiplier() == 0; }
    bool operator==(const DiagonalBarSpec&) const = default;

    // "DX 2C22x2".
    std::wstring Format(bool glyph = false) const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;
    void WriteText(WideTextWriter& out, bool glyph) const;
};

// The record's own letter ("D" when its kind bit is set, else "J", either case), "X", blanks,
// a count form, a times sign and a multiplier of up to two significant digits. The characters
// read; 0, and `out` untouched, otherwise.
std::size_t ParseDiagonalBarSpec(std::wstring_view text, DiagonalBarSpec* out);

} // namespace korvath::notation
