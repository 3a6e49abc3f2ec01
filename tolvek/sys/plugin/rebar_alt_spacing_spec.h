// sys::RebarAltSpacingSpec: a spacing notation whose bars alternate between two diameters
// ("C10/8@200"; "C10/C8@200" reads the same).
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {

struct RebarAltSpacingSpec {
    // Characters Format may write, terminator included: "C127.5/127.5@4095".
    static constexpr int kFormatCapacity = 18;

    std::uint8_t diameterByte = 0;       // bits 0-6 millimetres, bit 7 plus 0.5 mm
    std::uint8_t secondDiameterByte = 0; // the same coding; 0 = no second diameter
    std::uint16_t word = 0;              // bits 12-15 the grade code, bits 0-11 the spacing

    // Both diameters and the word 0.
    void Clear() { *this = RebarAltSpacingSpec(); }
    int Spacing() const { return word & 0xFFF; }
    GradeDiameter Spec() const;
    // A second diameter is set (whole millimetres, not only the half bit) and differs from
    // the first.
    bool HasSecondDiameter() const;
    // {grade, second diameter} when HasSecondDiameter, else {grade, first diameter}.
    GradeDiameter SecondSpec() const;
    // The spacing notation of the second bar (SecondSpec) with this notation's spacing.
    static RebarSpacingSpec SecondToSpacingSpec(const RebarAltSpacingSpec& spec);

    // Finds the first notation in text: from each position in turn, a grade, a diameter,
    // optionally "/" with an optional grade (ignored) and a second diameter, then "@" or
    // "-" and a spacing of 2 or 3 digits. The record is cleared first and stays empty when
    // there is none. Sets *length to the characters of the match (0 when none; length may
    // be null) and answers the position after it, or null.
    const wchar_t* ParsePrefix(const wchar_t* text, int* length);
    const wchar_t* Parse(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    const wchar_t* AssignText(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    static RebarAltSpacingSpec FromText(const wchar_t* text);

    // Throws "err" for a negative spacing; stores at most 4095, the grade kept.
    void SetSpacing(int spacing);
    // Throws "err" for negative input. A grade of 1 to 15 replaces the grade bits (0 and
    // above 15 keep them). When the first diameter lies in 5..99 mm the second is cleared,
    // the first stored and then the second when it lies in 5..99 mm too; otherwise both
    // diameters stay. Any fraction sets a diameter's half bit.
    void SetSpecs(int grade, float diameter, float secondDiameter);

    // Nothing (0) when the spacing is 0 or grade and diameter give no text; else the grade
    // (a letter, or the symbol font's character), the diameter, "/" and the second
    // diameter when HasSecondDiameter, "@" and the spacing; terminated, into buffer
    // (room for kFormatCapacity characters). The length.
    int Format(wchar_t* buffer, bool letters) const;
};

static_assert(sizeof(RebarAltSpacingSpec) == 4);
static_assert(offsetof(RebarAltSpacingSpec, word) == 2);

} // namespace sys
