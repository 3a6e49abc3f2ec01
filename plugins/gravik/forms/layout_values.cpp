#include "plugins/gravik/forms/layout_values.h"

#include <cmath>
#include <cwchar>

namespace gravik {

namespace {

std::int32_t Clamped(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

// Away from zero by 0.501, then truncated.
std::int32_t Rounded(float v) {
    return Clamped(v >= 0.0f ? static_cast<double>(v) + 0.501 : static_cast<double>(v) - 0.501);
}

} // namespace

double ParseLeadingNumber(const wchar_t* text) {
    if (text == nullptr) return 0.0;
    while (*text == L' ' || *text == L'\t') ++text;
    double sign = 1.0;
    if (*text == L'+' || *text == L'-') {
        if (*text == L'-') sign = -1.0;
        ++text;
    }
    double value = 0.0;
    for (; *text >= L'0' && *text <= L'9'; ++text) value = value * 10.0 + (*text - L'0');
    if (*text == L'.') {
        double scale = 0.1;
        for (++text; *text >= L'0' && *text <= L'9'; ++text, scale *= 0.1) value += (*text - L'0') * scale;
    }
    return sign * value;
}

std::int32_t CorrectedThickness(const wchar_t* text) {
    float v = static_cast<float>(ParseLeadingNumber(text));
    if (v < 50.0f || v > 1000.0f) v = 100.0f;
    return Rounded(v);
}

std::int32_t CorrectedElevation(const wchar_t* text) {
    float v = static_cast<float>(ParseLeadingNumber(text));
    if (std::fabs(v) < 9.0f) v = v * 1000.0f;
    return Rounded(v);
}

std::int32_t TruncatedBoxValue(const wchar_t* text) {
    return Clamped(ParseLeadingNumber(text));
}

} // namespace gravik
