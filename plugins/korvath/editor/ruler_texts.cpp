/*
 * Turns the distance between two ruler ends into label text, plain or in bar diameters. Both texts
 * start from the same rounded length, so they cannot disagree about the measure.
 */
#include "plugins/korvath/editor/ruler_texts.h"

#include <cmath>
#include <cwchar>

namespace korvath {

int RulerLength(double x1, double x2) {
    return static_cast<int>(std::fabs(x2 - x1) + 0.5);
}

std::wstring RulerLengthText(double x1, double x2) {
    return std::to_wstring(RulerLength(x1, x2));
}

std::optional<std::wstring> RulerDiameterText(double x1, double x2, int d) {
    if (d < 1) {
        return std::nullopt;
    }
    const int m = RulerLength(x1, x2);
    int n = m / d;
    int r = m % d;
    // With d = 25, a length of 912 gives 36d+12, while 899 is 35d+24 and becomes 36d. This runs
    // before the range check, so 124 counts as 5d and is accepted.
    if (d - r < 2) {
        ++n;
        r = 0;
    }
    if (n > 70 || n < 5) {
        return std::nullopt;
    }
    wchar_t text[32];
    if (r != 0) {
        std::swprintf(text, 32, L"%dd+%d", n, r);
    } else {
        std::swprintf(text, 32, L"%dd", n);
    }
    return std::wstring(text);
}

} // namespace korvath
