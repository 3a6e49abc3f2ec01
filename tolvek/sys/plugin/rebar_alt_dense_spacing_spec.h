// sys::RebarAltDenseSpacingSpec: the fullest spacing notation, alternating diameters with
// densified zones ("C10/8@100/200": diameters 10 and 8, densified spacing 100, normal 200).
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {

// Six bytes as stored: the fields of sys::RebarAltSpacingSpec, then the normal spacing.
struct RebarAltDenseSpacingSpec {
    // Characters Format may write, terminator included: "C127.5/127.5@4095/4095". A normal
    // spacing of 1000 to 4095 (set, never read from text) is written whole.
    static constexpr int kFormatCapacity = RebarAltSpacingSpec::kFormatCapacity + 5;

    std::uint8_t diameterByte = 0;
    std::uint8_t secondDiameterByte = 0;
    std::uint16_t word = 0;          // bits 12-15 the grade code, bits 0-11 the densified spacing
    std::uint16_t normalSpacing = 0; // bits 0-11; 0 = the same as the densified spacing

    // All six bytes 0.
    void Clear() { *this = RebarAltDenseSpacingSpec(); }
    int Spacing() const { return word & 0xFFF; }
    // Bits 0-11 of the normal spacing; the densified spacing when they are 0.
    int NormalSpacing() const;
    GradeDiameter Spec() const;
    GradeDiameter SecondSpec() const { return AltPart().SecondSpec(); }
    // The first four bytes as the alternating record.
    RebarAltSpacingSpec AltPart() const;

    // The form of sys::RebarAltSpacingSpec::ParsePrefix, then "/" and a second spacing when
    // one follows (a "/" without a spacing is not read): the normal spacing, kept only
    // when it differs from the first. Empty record, length 0 and null when nothing matches.
    const wchar_t* ParsePrefix(const wchar_t* text, int* length);
    const wchar_t* Parse(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    const wchar_t* AssignText(const wchar_t* text) { return ParsePrefix(text, nullptr); }
    static RebarAltDenseSpacingSpec FromText(const wchar_t* text);

    // Throws "err" when either is negative. Both are capped at 4095; the densified spacing
    // goes into the word (grade kept), the normal one is stored unless it is 0 or equal.
    void SetSpacings(int densified, int normal);
    // As sys::RebarAltSpacingSpec::SetSpecs.
    void SetSpecs(int grade, float diameter, float secondDiameter);

    // The sys::RebarAltSpacingSpec text (nothing without a spacing), then "/" and the
    // normal spacing when NormalSpacing differs from the densified spacing; terminated,
    // into buffer (room for kFormatCapacity characters). The length, 0 when nothing.
    int Format(wchar_t* buffer, bool letters) const;

private:
    void SetAltPart(const RebarAltSpacingSpec& alt);
};

static_assert(sizeof(RebarAltDenseSpacingSpec) == 6);
static_assert(offsetof(RebarAltDenseSpacingSpec, word) == 2);
static_assert(offsetof(RebarAltDenseSpacingSpec, normalSpacing) == 4);

} // namespace sys
