#include "tolvek/sys/plugin/rebar_spacing_spec.h"

#include <algorithm>

#include "tolvek/sys/plugin/notation_setter_rules.h"

namespace sys {

namespace {

bool IsSpacingDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Up to 4095: four digits at most.
int FormatSpacing(unsigned spacing, wchar_t* out) {
    wchar_t digits[4];
    int k = 0;
    do {
        digits[k++] = static_cast<wchar_t>(L'0' + spacing % 10);
        spacing /= 10;
    } while (spacing != 0 && k < 4);
    for (int i = 0; i < k; ++i)
        out[i] = digits[k - 1 - i];
    return k;
}

} // namespace

const wchar_t* ParseSpacingDigits(const wchar_t* p, unsigned* spacing) {
    if (p == nullptr || p[0] < L'1' || p[0] > L'9' || !IsSpacingDigit(p[1])) return nullptr;
    unsigned value = static_cast<unsigned>(p[0] - L'0') * 10 + static_cast<unsigned>(p[1] - L'0');
    int n = 2;
    if (IsSpacingDigit(p[2])) {
        value = value * 10 + static_cast<unsigned>(p[2] - L'0');
        n = 3;
    }
    if (IsSpacingDigit(p[n])) return nullptr;
    if (spacing != nullptr) *spacing = value;
    return p + n;
}

void RebarSpacingSpec::Set(GradeDiameter spec, unsigned spacing) {
    diameterByte = spec.diameter;
    word = static_cast<std::uint16_t>((spec.grade << 12) | (spacing & 0xFFF));
}

GradeDiameter RebarSpacingSpec::Spec() const {
    GradeDiameter spec;
    spec.grade = static_cast<std::uint8_t>(word >> 12);
    spec.diameter = diameterByte;
    return spec;
}

const wchar_t* RebarSpacingSpec::ParsePrefix(const wchar_t* text, int* length) {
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
        if (p == nullptr || (*p != L'@' && *p != L'-')) continue;
        unsigned spacing = 0;
        p = ParseSpacingDigits(p + 1, &spacing);
        if (p == nullptr) continue;

        diameterByte = static_cast<std::uint8_t>(diameter | (half ? GradeDiameter::kHalfBit : 0));
        word = static_cast<std::uint16_t>((grade << 12) | spacing);
        if (length != nullptr) *length = static_cast<int>(p - start);
        return p;
    }
    return nullptr;
}

int RebarSpacingSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    int n = Spec().Format(buffer, letters);
    if (n == 0) return 0;
    if (Spacing() != 0) {
        buffer[n++] = L'@';
        n += FormatSpacing(static_cast<unsigned>(Spacing()), buffer + n);
    }
    buffer[n] = 0;
    return n;
}

RebarSpacingSpec RebarSpacingSpec::FromText(const wchar_t* text) {
    RebarSpacingSpec spec;
    spec.ParsePrefix(text, nullptr);
    return spec;
}

void RebarSpacingSpec::SetSpacing(int spacing) {
    ThrowIfNegative(spacing);
    word = static_cast<std::uint16_t>((word & 0xF000) | std::min(spacing, 4095));
}

void RebarSpacingSpec::SetSpec(int grade, float diameter) {
    ThrowIfNegative(grade);
    ThrowIfNegative(diameter);
    if (const auto code = GradeCodeToStore(grade))
        word = static_cast<std::uint16_t>((*code << 12) | (word & 0xFFF));
    if (const auto byte = DiameterByteToStore(diameter)) diameterByte = *byte;
}

bool RebarSpacingSpec::IsValid() const {
    const int grade = word >> 12;
    return grade >= 1 && grade <= 10 && (diameterByte & 0x7F) != 0 && Spacing() > 0;
}

} // namespace sys
