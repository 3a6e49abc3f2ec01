/*
 * Formats through a temporary RebarSpacingSpec that borrows the diameter byte and the word, then
 * appends "/" and the normal spacing if it differs. A stored normal spacing of 0 falls back to
 * Spacing().
 */
#include "tolvek/sys/plugin/rebar_dense_spacing_spec.h"

#include <cwchar>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {

int RebarDenseSpacingSpec::NormalSpacing() const {
    const int normal = normalSpacing & 0xFFF;
    return normal != 0 ? normal : Spacing();
}

GradeDiameter RebarDenseSpacingSpec::Spec() const {
    GradeDiameter spec;
    // The grade code is the word's top four bits: 0x20C8 gives 2.
    spec.grade = static_cast<std::uint8_t>(word >> 12);
    spec.diameter = diameterByte;
    return spec;
}

int RebarDenseSpacingSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    RebarSpacingSpec spacing;
    spacing.diameterByte = diameterByte;
    spacing.word = word;
    int n = spacing.Format(buffer, letters);
    if (n == 0) return 0;
    const int normal = NormalSpacing();
    if (normal != 0 && normal != Spacing())
        n += std::swprintf(buffer + n, static_cast<std::size_t>(kFormatCapacity - n), L"/%d", normal);
    return n;
}

} // namespace sys
