// sys::RebarTieSpec: the tie bars across a wall, written as bar, two spacings and the grid
// pattern ("C6@600x600矩": rectangular; 梅: staggered).
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

struct RebarTieSpec {
    // Characters Format may write, terminator included: "C127.5@65535x65535矩".
    static constexpr int kFormatCapacity = 22;

    GradeDiameter bar;               // the tie bar
    std::uint16_t spacingAcross = 0; // the first number, 1 to 65535 when set
    std::uint16_t spacingAlong = 0;  // the second number
    std::uint8_t pattern = 0;        // 1 矩 (rectangular grid), 0 梅 (staggered)

    RebarTieSpec() = default;

    void Clear() { *this = RebarTieSpec(); }

    // The first grade and diameter of text, then "@" or "-" and a first spacing of 1 to
    // 65535; then either "*", "x" or "X" and a second spacing of 1 to 65535, or nothing (both
    // spacings the first). A following 矩 gives pattern 1 and 梅 pattern 0; without either the
    // separator decides ("x" and "X" 1, "*" 0, none 0). The record is cleared first and stays
    // cleared when the text holds no such notation; the position after it, or null.
    static const wchar_t* Parse(const wchar_t* text, RebarTieSpec& out);
    const wchar_t* AssignText(const wchar_t* text) { return Parse(text, *this); }
    static RebarTieSpec FromText(const wchar_t* text);

    // A valid bar (grade 1 to 10, a diameter) and both spacings set.
    bool IsValid() const;
    // Bar, both spacings and the pattern.
    bool Equals(const RebarTieSpec& other) const;
    // Bar (a letter, or the symbol font's character), "@", the first spacing, "x", the
    // second, then 矩 or 梅, terminated, into buffer (room for kFormatCapacity characters);
    // the length. Nothing and 0 when the record is not valid.
    int Format(wchar_t* buffer, bool letters) const;
};

static_assert(sizeof(RebarTieSpec) == 8);

} // namespace sys
