/*
 * Extends the four-byte alternating record with a normal spacing by delegation: AltPart copies the
 * shared fields out, RebarAltSpacingSpec parses, formats or changes that copy, and SetAltPart
 * copies the result back. Only the closing "/" and spacing are handled here. A stored normal
 * spacing of 0 stands for the densified one; ParsePrefix and SetSpacings write it so, and
 * NormalSpacing resolves it.
 */
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

#include <algorithm>
#include <cwchar>

#include "tolvek/sys/plugin/notation_setter_rules.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {

int RebarAltDenseSpacingSpec::NormalSpacing() const {
    const int normal = normalSpacing & 0xFFF;
    return normal != 0 ? normal : Spacing();
}

GradeDiameter RebarAltDenseSpacingSpec::Spec() const {
    return AltPart().Spec();
}

RebarAltSpacingSpec RebarAltDenseSpacingSpec::AltPart() const {
    RebarAltSpacingSpec alt;
    alt.diameterByte = diameterByte;
    alt.secondDiameterByte = secondDiameterByte;
    alt.word = word;
    return alt;
}

void RebarAltDenseSpacingSpec::SetAltPart(const RebarAltSpacingSpec& alt) {
    diameterByte = alt.diameterByte;
    secondDiameterByte = alt.secondDiameterByte;
    word = alt.word;
}

const wchar_t* RebarAltDenseSpacingSpec::ParsePrefix(const wchar_t* text, int* length) {
    Clear();
    RebarAltSpacingSpec alt;
    int consumed = 0;
    const wchar_t* p = alt.ParsePrefix(text, &consumed);
    if (length != nullptr) *length = consumed;
    if (p == nullptr) return nullptr;
    SetAltPart(alt);
    if (*p == L'/') {
        unsigned normal = 0;
        if (const wchar_t* q = ParseSpacingDigits(p + 1, &normal)) {
            // Needs SetAltPart to have run, since Spacing() reads the new word. "C10/8@100/100"
            // leaves the 0 from Clear, yet its "/100" still counts as read.
            if (static_cast<int>(normal) != Spacing()) normalSpacing = static_cast<std::uint16_t>(normal);
            consumed += static_cast<int>(q - p);
            p = q;
        }
    }
    if (length != nullptr) *length = consumed;
    return p;
}

RebarAltDenseSpacingSpec RebarAltDenseSpacingSpec::FromText(const wchar_t* text) {
    RebarAltDenseSpacingSpec spec;
    spec.ParsePrefix(text, nullptr);
    return spec;
}

void RebarAltDenseSpacingSpec::SetSpacings(int densified, int normal) {
    // Both checks come before the first write, so a throw leaves the record unchanged.
    ThrowIfNegative(densified);
    ThrowIfNegative(normal);
    densified = std::min(densified, 4095);
    normal = std::min(normal, 4095);
    word = static_cast<std::uint16_t>((word & 0xF000) | densified);
    // Compared after capping: 5000 and 4500 both become 4095 and are stored as equal, that is 0.
    normalSpacing = static_cast<std::uint16_t>(normal == densified ? 0 : normal);
}

void RebarAltDenseSpacingSpec::SetSpecs(int grade, float diameter, float secondDiameter) {
    RebarAltSpacingSpec alt = AltPart();
    alt.SetSpecs(grade, diameter, secondDiameter);
    SetAltPart(alt);
}

int RebarAltDenseSpacingSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    int n = AltPart().Format(buffer, letters);
    // Without a densified spacing there is no text, even when a normal spacing is stored.
    if (n == 0) return 0;
    const int normal = NormalSpacing();
    if (normal != Spacing())
        n += std::swprintf(buffer + n, static_cast<std::size_t>(kFormatCapacity - n), L"/%d", normal);
    return n;
}

} // namespace sys
