/*
 * Reads, changes and writes a notation packed into four bytes. ParsePrefix tries a full match at
 * each start position and stores the fields only once every part has been read; the setters
 * replace single bit fields of the word and keep the rest. HasSecondDiameter decides for both
 * SecondSpec and Format whether the second diameter counts, so the two agree on when a notation
 * alternates.
 */
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

#include <algorithm>
#include <cwchar>

#include "tolvek/sys/plugin/notation_setter_rules.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {

bool RebarAltSpacingSpec::HasSecondDiameter() const {
    // The mask leaves out the half bit, so a byte of 0x80 is no diameter. An equal second diameter
    // does not count either: "C10/10@200" is written back as "C10@200".
    return (secondDiameterByte & 0x7F) != 0 && secondDiameterByte != diameterByte;
}

GradeDiameter RebarAltSpacingSpec::Spec() const {
    GradeDiameter spec;
    spec.grade = static_cast<std::uint8_t>(word >> 12);
    spec.diameter = diameterByte;
    return spec;
}

GradeDiameter RebarAltSpacingSpec::SecondSpec() const {
    GradeDiameter spec = Spec();
    if (HasSecondDiameter()) spec.diameter = secondDiameterByte;
    return spec;
}

RebarSpacingSpec RebarAltSpacingSpec::SecondToSpacingSpec(const RebarAltSpacingSpec& spec) {
    RebarSpacingSpec out;
    out.Set(spec.SecondSpec(), static_cast<unsigned>(spec.Spacing()));
    return out;
}

const wchar_t* RebarAltSpacingSpec::ParsePrefix(const wchar_t* text, int* length) {
    Clear();
    if (length != nullptr) *length = 0;
    if (text == nullptr) return nullptr;
    for (const wchar_t* start = text; *start != 0; ++start) {
        int grade = 0;
        const wchar_t* p = ParseBarGrade(start, &grade);
        if (p == nullptr) continue;
        int diameter = 0;
        bool half = false;
        p = ParseBarDiameter(p, &diameter, &half);
        if (p == nullptr) continue;
        int second = 0;
        bool secondHalf = false;
        if (*p == L'/') {
            const wchar_t* q = p + 1;
            int ignoredGrade = 0;
            // The grade is skipped only if there is one, so q stays on the digits in "C10/8@200".
            if (const wchar_t* afterGrade = ParseBarGrade(q, &ignoredGrade)) q = afterGrade;
            p = ParseBarDiameter(q, &second, &secondHalf);
            // A "/" without a diameter rejects this start altogether; the scan goes on from the
            // next character.
            if (p == nullptr) continue;
        }
        if (*p != L'@' && *p != L'-') continue;
        unsigned spacing = 0;
        p = ParseSpacingDigits(p + 1, &spacing);
        if (p == nullptr) continue;

        diameterByte = static_cast<std::uint8_t>(diameter | (half ? GradeDiameter::kHalfBit : 0));
        secondDiameterByte = static_cast<std::uint8_t>(second | (secondHalf ? GradeDiameter::kHalfBit : 0));
        // Grade code 2 with spacing 200 gives 0x20C8; three digits reach 999 at most, which fits
        // the 12 bits.
        word = static_cast<std::uint16_t>((grade << 12) | spacing);
        // Counted from the start of the match, so text skipped before it is not included.
        if (length != nullptr) *length = static_cast<int>(p - start);
        return p;
    }
    return nullptr;
}

RebarAltSpacingSpec RebarAltSpacingSpec::FromText(const wchar_t* text) {
    RebarAltSpacingSpec spec;
    spec.ParsePrefix(text, nullptr);
    return spec;
}

void RebarAltSpacingSpec::SetSpacing(int spacing) {
    ThrowIfNegative(spacing);
    // Without the cap, 4096 would set bit 12 and change the grade.
    word = static_cast<std::uint16_t>((word & 0xF000) | std::min(spacing, 4095));
}

void RebarAltSpacingSpec::SetSpecs(int grade, float diameter, float secondDiameter) {
    ThrowIfNegative(grade);
    ThrowIfNegative(diameter);
    ThrowIfNegative(secondDiameter);
    if (const auto code = GradeCodeToStore(grade))
        word = static_cast<std::uint16_t>((*code << 12) | (word & 0xFFF));
    const auto first = DiameterByteToStore(diameter);
    // A grade stored above stays replaced even when the diameters are left alone.
    if (!first) return;
    // Cleared first, so that a second diameter out of range removes the old one instead of keeping
    // it.
    secondDiameterByte = 0;
    diameterByte = *first;
    if (const auto second = DiameterByteToStore(secondDiameter)) secondDiameterByte = *second;
}

int RebarAltSpacingSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    buffer[0] = 0;
    if (Spacing() == 0) return 0;
    int n = Spec().Format(buffer, letters);
    if (n == 0) return 0;
    if (HasSecondDiameter()) {
        // Overwrites the terminator that the first part left at n.
        buffer[n++] = L'/';
        n += FormatBarDiameter(secondDiameterByte, buffer + n);
    }
    n += std::swprintf(buffer + n, static_cast<std::size_t>(kFormatCapacity - n), L"@%d", Spacing());
    return n;
}

} // namespace sys
