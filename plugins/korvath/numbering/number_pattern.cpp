/*
 * Splits a pattern at its first plus sign into text, number and tail, then puts them together
 * twice, once as the current number and once as the pattern with the number raised by one.
 */
#include "plugins/korvath/numbering/number_pattern.h"

#include <cstdint>

namespace korvath {

namespace {

// Patterns are at most 199 characters; a longer one is cut there.
constexpr std::size_t kPatternCapacity = 199;
// The number stops growing here rather than overflow.
constexpr std::int64_t kNumberCeiling = 999999999999LL;

} // namespace

int AdvanceNumberPattern(std::wstring& pattern, std::wstring* number) {
    if (pattern.size() > kPatternCapacity) pattern.resize(kPatternCapacity);
    const std::size_t marker = pattern.find(L'+');
    if (marker == std::wstring::npos) {
        if (number != nullptr) *number = pattern;
        return kPatternFixed;
    }
    // "<1+#>" gives prefix "<", n 1 and rest "#>", so the number is "<1#>" and the next pattern
    // "<2+#>".
    std::wstring prefix;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < marker; ++i) {
        const wchar_t c = pattern[i];
        // Digits join wherever they stand before the marker: "A2-3+" gives "A-23". Without digits
        // n stays 0, so "KL+" starts at "KL0".
        if (c >= L'0' && c <= L'9') {
            n = n * 10 + (c - L'0');
            // Clamping at each digit keeps n * 10 within 64 bits. A pattern that has reached
            // 1000000000000 is read back as the ceiling, so the number then repeats.
            if (n > kNumberCeiling) n = kNumberCeiling;
        } else {
            prefix += c;
        }
    }
    const std::wstring rest = pattern.substr(marker + 1);
    int mode = kPatternPerMember;
    std::wstring markerText = L"+";
    std::wstring after = rest;
    if (!rest.empty() && rest.front() == L'+') {
        mode = kPatternPerSelection;
        markerText = L"++";
        after = rest.substr(1);
    } else if (!rest.empty() && rest.front() == L'?') {
        mode = kPatternPerName;
        markerText = L"+?";
        after = rest.substr(1);
    }
    if (number != nullptr) *number = prefix + std::to_wstring(n) + after;
    pattern = prefix + std::to_wstring(n + 1) + markerText + after;
    return mode;
}

} // namespace korvath
