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

BoxEdit EditThickness(std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(kThicknessField, typed);
    return BoxEdit{read.taken, read.taken ? Clamped(read.value) : 0, read.message};
}

BoxEdit EditElevation(std::wstring_view typed) {
    // Read to the millimetre of a value in metres; a value of 9 or more is millimetres, and
    // whole ones.
    const ui::TypedNumber read = ui::ReadTypedNumber(kElevationField, typed);
    if (!read.taken) return BoxEdit{false, 0, read.message};
    if (std::fabs(read.value) < 9.0) return BoxEdit{true, Clamped(std::round(read.value * 1000.0)), read.message};
    ui::NumberField millimetres = kElevationField;
    millimetres.decimals = 0;
    const ui::TypedNumber whole = ui::ReadTypedNumber(millimetres, typed);
    return BoxEdit{true, Clamped(whole.value), whole.message};
}

std::int32_t TruncatedBoxValue(const wchar_t* text) {
    return Clamped(ParseLeadingNumber(text));
}

} // namespace gravik
