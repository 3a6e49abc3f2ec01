// sys::GradeDiameter: the 2-byte bar specification (steel grade and diameter), with its
// letter and symbol-font texts and the parser that finds one inside free text.
#pragma once

#include <cstdint>

namespace sys {

// Byte 0: the grade 1-10 (0 none). Byte 1: bits 0-6 whole millimetres, bit 7 adds 0.5 mm.
// Grade g is written as the letter 'A' + g - 1, or in the symbol form as the character
// 129 + g (130-139), at which the rebar-symbol font draws the grade symbols; texts without
// that font carry those codes as "%%130" to "%%139".
struct GradeDiameter {
    static constexpr std::uint8_t kHalfBit = 0x80;
    static constexpr int kFormatCapacity = 7; // characters Format may write, terminator included

    std::uint8_t grade = 0;
    std::uint8_t diameter = 0;

    constexpr GradeDiameter() = default;
    // grade: 'a'-'z' and 'A'-'Z' give 1-26, the numbers 1-9 themselves, anything else 1.
    // diameter: its low 8 bits, so bit 7 passes through as the half-millimetre bit.
    GradeDiameter(int grade, int diameter);

    // The first specification found in text; both bytes 0 when there is none.
    static GradeDiameter FromText(const wchar_t* text);

    void Clear() { grade = diameter = 0; }
    // Fills this from the first specification in text (0 when none): the position after
    // it, or null.
    const wchar_t* Parse(const wchar_t* text);
    // From each position of text in turn, a grade followed directly by a diameter. Sets
    // *value and *count (characters from the grade's start to the diameter's end; either
    // pointer may be null) and answers the position after the match; null and 0 when
    // there is none or text is null.
    static const wchar_t* ParsePrefix(const wchar_t* text, GradeDiameter* value, int* count);

    int DiameterInt() const { return diameter & 0x7F; }
    float Diameter() const {
        return static_cast<float>(DiameterInt()) + ((diameter & kHalfBit) ? 0.5f : 0.0f);
    }
    bool IsValid() const { return grade >= 1 && grade <= 10 && DiameterInt() != 0; }

    // Writes the grade character (letter or symbol form) and the diameter, terminated,
    // into out (room for kFormatCapacity characters); answers the length. Writes nothing
    // and answers 0 for a grade of 0 or above 10 or a diameter byte of 0; an empty text and
    // 0 when only the half bit is set.
    int Format(wchar_t* out, bool asLetter) const;

    // Plug-ins' build only. Throws "err" for a negative (or non-finite) grade or diameter.
    // Grades 1-9 are stored and 10-15 stored as 1; 0 and above 15 keep the grade. The
    // diameter byte is always replaced: the whole millimetres in 7 bits, and the half bit
    // when the first decimal is 5 or more (12.45 gives 12, 12.5 gives 12 and a half).
    void SetFrom(int grade, float diameter);
};

static_assert(sizeof(GradeDiameter) == 2);

// Writes bits 0-6 of the diameter byte in decimal and ".5" when bit 7 is set, terminated;
// answers the characters written (no terminator). Nothing and 0 when bits 0-6 are 0. The
// buffer needs room for 6 characters.
int FormatBarDiameter(std::uint8_t diameter, wchar_t* out);

// A grade at text: 'A'-'I' or 'a'-'i' (1-9), a character 130-139 (1-10), or "%%13d"
// (d + 1). The position after it, or null.
const wchar_t* ParseBarGrade(const wchar_t* text, int* grade);

// A diameter at text: one or two digits, the first not 0 (a third digit refuses the whole
// diameter), then optionally '.' and exactly one digit (the half bit for 5-9). The position
// after it, or null. With no digit or two digits after the '.', it stops at the '.'.
const wchar_t* ParseBarDiameter(const wchar_t* text, int* diameter, bool* half);

} // namespace sys
