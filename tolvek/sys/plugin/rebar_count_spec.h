// sys::RebarCountSpec: a group of bars written as count, grade and diameter ("2C16", also
// in parentheses, "(2C16)"), read out of free text and written back.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

// 1 to 5 digits, the first not 0, below 65536 and not followed by a further digit: the
// position after them, or null.
const wchar_t* ParseCountDigits(const wchar_t* p, int* count);

struct RebarCountSpec {
    static constexpr std::uint8_t kParenthesesBit = 0x80;
    // Characters Format may write, terminator included: "(", "65535", grade, "127.5", ")".
    static constexpr int kFormatCapacity = 14;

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

    // The record read from text by ParsePrefix (empty when the text holds none).
    static RebarCountSpec FromText(const wchar_t* text);
    // Reads text into this record; the position after the match, or null (record empty).
    const wchar_t* AssignText(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    const wchar_t* Parse(const wchar_t* text) { return ParsePrefix(text, nullptr); }

    // A count, a grade 1 to 10 and a whole diameter.
    bool IsValid() const;
    // Throws "err" for negative input. A grade of 1 to 15 replaces the grade code (the
    // parentheses bit stays); 0 and above 15 keep it. A diameter of 5 to 99 mm replaces
    // the diameter byte, with the half bit for any fraction; any other keeps it.
    void SetSpec(int grade, float diameter);
    // "(" when the parentheses bit is set, the count, the grade (a letter, or the symbol
    // font's character) and the diameter, ")"; terminated, into buffer (room for
    // kFormatCapacity characters). The length; nothing and 0 without a count, a diameter
    // or a grade of 1 to 10.
    int Format(wchar_t* buffer, bool letters) const;
};

static_assert(sizeof(RebarCountSpec) == 4);

} // namespace sys
