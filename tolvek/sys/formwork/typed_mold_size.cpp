#include "tolvek/sys/formwork/typed_mold_size.h"

#include <algorithm>
#include <cmath>

namespace sys {

namespace {

// Typed as millimetres from this number on.
constexpr double kMillimetresFrom = 100.0;
// A product this near a whole number of millimetres is that number: the binary error of a
// typed decimal is far smaller.
constexpr double kWholeMillimetreNoise = 1e-6;

} // namespace

std::wstring MoldSizeText(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\u3002', L'.');
    return text;
}

double MoldSizeMetres(double typed) {
    return typed >= kMillimetresFrom ? typed / 1000.0 : typed;
}

std::optional<int> CutMillimetres(double metres) {
    double millimetres = metres * 1000.0;
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) < kWholeMillimetreNoise) millimetres = whole;
    millimetres = std::trunc(millimetres);
    if (!(millimetres >= -2147483648.0 && millimetres <= 2147483647.0)) return std::nullopt;
    return static_cast<int>(millimetres);
}

} // namespace sys
