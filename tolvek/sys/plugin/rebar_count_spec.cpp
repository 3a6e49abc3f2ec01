/*
 * Finds a count, grade and diameter anywhere in free text, keeps them in four bytes and writes
 * them back. ParsePrefix chains ParseCountDigits, ParseBarGrade and ParseBarDiameter, each taking
 * over where the last stopped, and moves to the next start position when one fails. The
 * parentheses bit shares a byte with the grade code, so code that needs the grade masks the byte
 * with 0x0F.
 */
#include "tolvek/sys/plugin/rebar_count_spec.h"

#include <cwchar>

#include "tolvek/sys/plugin/notation_setter_rules.h"

namespace sys {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

constexpr int kMaxCountDigits = 5;
constexpr int kCountLimit = 65536;

} // namespace

const wchar_t* ParseCountDigits(const wchar_t* p, int* count) {
    if (p == nullptr || p[0] < L'1' || p[0] > L'9') return nullptr;
    int value = 0;
    int n = 0;
    while (n < kMaxCountDigits && IsDigit(p[n])) {
        value = value * 10 + (p[n] - L'0');
        ++n;
    }
    // "123456" fails because a sixth digit follows, "70000" because it would not fit the 16-bit
    // count. Five digits give at most 99999, so value itself cannot overflow.
    if (IsDigit(p[n]) || value >= kCountLimit) return nullptr;
    if (count != nullptr) *count = value;
    return p + n;
}

const wchar_t* RebarCountSpec::ParsePrefix(const wchar_t* text, int* length) {
    Clear();
    if (length != nullptr) *length = 0;
    if (text == nullptr) return nullptr;
    for (const wchar_t* start = text; *start != 0; ++start) {
        int n = 0;
        const wchar_t* p = ParseCountDigits(start, &n);
        if (p == nullptr) continue;
        int grade = 0;
        p = ParseBarGrade(p, &grade);
        if (p == nullptr) continue;
        int diameter = 0;
        bool half = false;
        p = ParseBarDiameter(p, &diameter, &half);
        if (p == nullptr) continue;

        count = static_cast<std::uint16_t>(n);
        gradeByte = static_cast<std::uint8_t>(grade & 0x0F);
        // The half flag is read but not stored, unlike in SetSpec, whose byte may carry it.
        diameterByte = static_cast<std::uint8_t>(diameter);
        const wchar_t* matchStart = start;
        // The test against text must come before start[-1], which would otherwise read in front of
        // the string. Both parentheses are needed: "(2C16)" gives length 6 and sets the bit, while
        // "(2C16" gives 4 and leaves the "(" outside the match.
        if (*p == L')' && start != text && start[-1] == L'(') {
            gradeByte |= kParenthesesBit;
            --matchStart;
            ++p;
        }
        if (length != nullptr) *length = static_cast<int>(p - matchStart);
        return p;
    }
    return nullptr;
}

GradeDiameter RebarCountSpec::Spec() const {
    GradeDiameter spec;
    spec.grade = static_cast<std::uint8_t>(gradeByte & 0x0F);
    spec.diameter = diameterByte;
    return spec;
}

RebarCountSpec RebarCountSpec::FromText(const wchar_t* text) {
    RebarCountSpec spec;
    spec.ParsePrefix(text, nullptr);
    return spec;
}

bool RebarCountSpec::IsValid() const {
    const int grade = gradeByte & 0x0F;
    // The mask keeps a lone half bit from passing as a diameter.
    return count != 0 && grade >= 1 && grade <= 10 && (diameterByte & 0x7F) != 0;
}

void RebarCountSpec::SetSpec(int grade, float diameter) {
    // Both checks run before anything is stored, so a throw changes nothing.
    ThrowIfNegative(grade);
    ThrowIfNegative(diameter);
    if (const auto code = GradeCodeToStore(grade))
        gradeByte = static_cast<std::uint8_t>((gradeByte & 0xF0) | *code);
    if (const auto byte = DiameterByteToStore(diameter)) diameterByte = *byte;
}

int RebarCountSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    buffer[0] = 0;
    const int grade = gradeByte & 0x0F;
    if (count == 0 || diameterByte == 0 || grade == 0 || grade > 10) return 0;
    // Built apart from buffer, so that buffer stays empty if grade and diameter give no text.
    wchar_t spec[GradeDiameter::kFormatCapacity];
    if (Spec().Format(spec, letters) == 0) return 0;
    const bool parentheses = (gradeByte & kParenthesesBit) != 0;
    std::swprintf(buffer, kFormatCapacity, parentheses ? L"(%u%ls)" : L"%u%ls", unsigned{count}, spec);
    return static_cast<int>(std::wcslen(buffer));
}

} // namespace sys
