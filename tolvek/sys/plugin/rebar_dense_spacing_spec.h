// sys::RebarDenseSpacingSpec: a spacing notation with densified zones ("C8@100/200"): the
// spacing written first is the densified one, the one after "/" the normal spacing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

// Six bytes as stored: the layout of sys::RebarSpacingSpec, whose spare byte stands where
// the alternating record keeps its second diameter, and the normal spacing.
struct RebarDenseSpacingSpec {
    // Characters Format may write, terminator included: "C127.5@4095/4095".
    static constexpr int kFormatCapacity = 17;

    std::uint8_t diameterByte = 0;   // bits 0-6 millimetres, bit 7 plus 0.5 mm
    std::uint8_t spareByte = 0;      // unused here
    std::uint16_t word = 0;          // bits 12-15 the grade code, bits 0-11 the densified spacing
    std::uint16_t normalSpacing = 0; // bits 0-11; 0 = the same as the densified spacing

    // All six bytes 0.
    void Clear() { *this = RebarDenseSpacingSpec(); }
    int Spacing() const { return word & 0xFFF; }
    // Bits 0-11 of the normal spacing; the densified spacing when they are 0.
    int NormalSpacing() const;
    GradeDiameter Spec() const;

    // The text of grade, diameter and densified spacing (as sys::RebarSpacingSpec writes
    // it), then "/" and the normal spacing when that is not 0 and differs; terminated, into
    // buffer (room for kFormatCapacity characters). The length, 0 when nothing is written.
    int Format(wchar_t* buffer, bool letters) const;
};

static_assert(sizeof(RebarDenseSpacingSpec) == 6);
static_assert(offsetof(RebarDenseSpacingSpec, word) == 2);
static_assert(offsetof(RebarDenseSpacingSpec, normalSpacing) == 4);

} // namespace sys
