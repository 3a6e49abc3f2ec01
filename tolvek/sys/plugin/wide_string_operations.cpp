/*
 * Appends characters and numbers to a caller's string and edits text in place. Each AppendNumber
 * overload has its radix checked before one shared digit writer runs on a 64-bit value, so a
 * rejected radix leaves the target unchanged. The append functions return the target they were
 * given, which lets calls be chained.
 */
#include "tolvek/sys/plugin/wide_string_operations.h"

#include <cwctype>

namespace sys {

namespace {

constexpr int kUpperCaseLimit = 256;

// Writes value in the radix (already checked to be 2 to 36).
void AppendDigits(std::wstring& target, std::uint64_t value, int radix, bool upper) {
    // Radix 2 is the longest case: a 64-bit value takes at most 64 digits, and no terminator is
    // stored.
    wchar_t digits[64];
    int n = 0;
    // The body runs once even for 0, which is written as one digit.
    do {
        const int digit = static_cast<int>(value % static_cast<unsigned>(radix));
        digits[n++] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : (upper ? L'A' : L'a') + digit - 10);
        value /= static_cast<unsigned>(radix);
    } while (value != 0);
    // Digits were stored lowest first: 26 in radix 16 gives 'a' then '1', and is read backwards as
    // "1a".
    while (n > 0)
        target += digits[--n];
}

// The radix to write in, or 0 when it is no radix; upper is set for a radix of -16.
int CheckedRadix(int radix, bool* upper) {
    *upper = radix == -16;
    // Tested before the negation below, which would overflow for the smallest int.
    if (radix < -36 || radix > 36) return 0;
    const int magnitude = radix < 0 ? -radix : radix;
    return magnitude >= 2 ? magnitude : 0;
}

std::wstring& AppendUnsigned(std::wstring& target, std::uint64_t value, int radix) {
    bool upper = false;
    const int r = CheckedRadix(radix, &upper);
    if (r != 0) AppendDigits(target, value, r, upper);
    return target;
}

} // namespace

int WStringLength(const std::wstring& text) { return static_cast<int>(text.size()); }

const wchar_t* ClearWString(std::wstring& text) {
    text.clear();
    return text.c_str();
}

std::wstring& AppendWStringIfNotNull(std::wstring& target, const wchar_t* text) {
    if (text != nullptr) target += text;
    return target;
}

std::wstring& AppendWChar(std::wstring& target, char16_t unit) {
    target += static_cast<wchar_t>(unit);
    return target;
}

std::wstring& AppendChar(std::wstring& target, char c) {
    // The cast to signed char gives the same result whether or not the platform's char is signed:
    // byte 0x80 becomes 0xFF80.
    const auto unit = static_cast<char16_t>(static_cast<std::int16_t>(static_cast<signed char>(c)));
    target += static_cast<wchar_t>(unit);
    return target;
}

std::wstring& AppendNumber(std::wstring& target, std::uint8_t value, int radix) {
    return AppendUnsigned(target, value, radix);
}

std::wstring& AppendNumber(std::wstring& target, std::uint16_t value, int radix) {
    return AppendUnsigned(target, value, radix);
}

std::wstring& AppendNumber(std::wstring& target, std::int32_t value, int radix) {
    bool upper = false;
    const int r = CheckedRadix(radix, &upper);
    if (r == 0) return target;
    if (r == 10 && value < 0) {
        target += L'-';
        // Widened before it is negated, since -2147483648 has no positive counterpart in 32 bits.
        AppendDigits(target, static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)), r, upper);
    } else {
        // The cast to 32 bits keeps the sign out of the upper half of the 64-bit value: -1 in
        // radix 16 is "ffffffff", eight digits and not sixteen.
        AppendDigits(target, static_cast<std::uint32_t>(value), r, upper);
    }
    return target;
}

std::wstring& AppendNumber(std::wstring& target, std::uint32_t value, int radix) {
    return AppendUnsigned(target, value, radix);
}

std::wstring& AppendNumber(std::wstring& target, std::uint64_t value, int radix) {
    return AppendUnsigned(target, value, radix);
}

wchar_t* UpperCaseWide(wchar_t* buffer) {
    if (buffer == nullptr) return buffer;
    // The limit is tested before the character is read, so a full buffer of 256 units needs no
    // terminator.
    for (int i = 0; i < kUpperCaseLimit && buffer[i] != 0; ++i)
        buffer[i] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(buffer[i])));
    return buffer;
}

} // namespace sys
