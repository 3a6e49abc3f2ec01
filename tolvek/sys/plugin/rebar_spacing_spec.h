// sys::RebarSpacingSpec: distributed bars written as grade, diameter and spacing
// ("C8@200", also "C8-200"), read out of free text and written back in letters or for the
// rebar-symbol font.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

// 2 or 3 digits (10 to 999), the first not 0, not followed by a further digit: the position
// after them, or null.
const wchar_t* ParseSpacingDigits(const wchar_t* p, unsigned* spacing);

struct RebarSpacingSpec {
    // Characters Format may write, terminator included: grade, "127.5", "@", "4095".
    static constexpr int kFormatCapacity = 12;

    std::uint8_t diameterByte = 0; // bits 0-6 millimetres, bit 7 plus 0.5 mm
    std::uint16_t word = 0;        // bits 12-15 the grade code, bits 0-11 the spacing (0 none)

    void Clear() {
        diameterByte = 0;
        word = 0;
    }
    // The spec's diameter byte; the grade and the low 12 bits of the spacing.
    void Set(GradeDiameter spec, unsigned spacing);
    int Spacing() const { return word & 0xFFF; }
    GradeDiameter Spec() const;

    // Finds the first spacing notation in text: from each position in turn, a grade, a
    // diameter, '@' or '-', and a spacing. Sets *length to the match's characters (0 when
    // none) and answers the position after the spacing, or null.
    const wchar_t* ParsePrefix(const wchar_t* text, int* length);
    const wchar_t* Parse(const wchar_t* text) { return ParsePrefix(text, nullptr); }

    // Writes the grade (a letter, or the symbol font's character), the diameter and, when
    // there is a spacing, '@' and the spacing, terminated, into buffer (room for
    // kFormatCapacity characters); answers the length. Nothing and 0 for a grade of 0 or
    // above 10 or a diameter byte of 0; an empty text and 0 when only the half bit is set.
    int Format(wchar_t* buffer, bool letters) const;

    // Grade 1 to 10, a diameter and a spacing.
    bool IsValid() const;

    // The record read from text by ParsePrefix (empty when the text holds none).
    static RebarSpacingSpec FromText(const wchar_t* text);
    const wchar_t* AssignText(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    // Throws "err" for a negative spacing; stores at most 4095, the grade kept.
    void SetSpacing(int spacing);
    // Throws "err" for negative input. A grade of 1 to 15 replaces the grade bits, 0 and
    // above 15 keep them; a diameter of 5 to 99 mm replaces the diameter byte (the half bit
    // for any fraction), any other keeps it.
    void SetSpec(int grade, float diameter);
};

static_assert(sizeof(RebarSpacingSpec) == 4);

} // namespace sys
