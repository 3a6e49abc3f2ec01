/*
 * Turns rule values and texts into ints and 8-bit characters, answering unusable input with 0, a
 * limit or nothing instead of an error.
 */
#include "plugins/korvath/common/value_conversions.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace korvath {

void DoubleToIntOrZero(double value, int* out)
{
    // Converting NaN or an out-of-range double to int is undefined, so both are caught first.
    // 2147483647.9 still passes and truncates to INT_MAX.
    if (value == DBL_MAX || std::isnan(value) || value >= static_cast<double>(INT_MAX) + 1.0 ||
        value <= static_cast<double>(INT_MIN) - 1.0) {
        *out = 0;
        return;
    }
    *out = static_cast<int>(value);
}

int WideToAscii(std::wstring_view text, char (&buffer)[256])
{
    std::size_t n = 0;
    for (; n < text.size() && n < 255 && text[n] != L'\0'; ++n) {
        if (text[n] > 126 || text[n] < 0) return 0;
        buffer[n] = static_cast<char>(text[n]);
    }
    buffer[n] = '\0';
    return static_cast<int>(n);
}

void ParseNumberTriple(std::wstring_view text, std::vector<int>* out)
{
    constexpr int kCap = 200;
    const std::size_t end = text.size() < 255 ? text.size() : 255;
    std::size_t i = 0;
    // Numbers already in *out count towards the three.
    while (i < end && text[i] != L'\0' && out->size() < 3) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        int value = 0;
        while (i < end && text[i] >= L'0' && text[i] <= L'9') {
            value = value * 10 + (text[i] - L'0');
            // Holding the value at 201 keeps long digit runs from overflowing: the next step
            // reaches at most 201 * 10 + 9 = 2019.
            if (value > kCap) value = kCap + 1;
            ++i;
        }
        if (value != 0) out->push_back(value > kCap ? kCap : value);
    }
}

} // namespace korvath
