// sys::RebarCountSpec: a group of bars written as count, grade and diameter ("2C16", also
// in parentheses, "(2C16)"), read out of free text.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

// 1 to 5 digits, the first not 0, below 65536 and not followed by a further digit: the
// position after them, or null.
const wchar_t* ParseCountDigits(const wchar_t* p, int* count);

struct RebarCountSpec {
    static constexpr std::uint8_t kParenthesesBit = 0x80;

    std::uint16_t count = 0;       // 1 to 65535 when set
    std::uint8_t gradeByte = 0;    // bits 0-3 the grade code, bit 7 written in parentheses
    std::uint8_t diameterByte = 0; // whole millimetres; the half-millimetre mark is not kept

    void Clear() { count = gradeByte = diameterByte = 0; }

    // Finds the first count notation in text: from each position in turn, a count, a grade
    // and a diameter. A match that stands between '(' and ')' (and does not start the text)
    // takes both parentheses and sets the parentheses bit. Sets *length to the match's
    // characters (0 when none) and answers the position after it, or null.
    const wchar_t* ParsePrefix(const wchar_t* text, int* length);

    GradeDiameter Spec() const;
};

static_assert(sizeof(RebarCountSpec) == 4);

} // namespace sys
