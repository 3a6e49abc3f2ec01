#include "tolvek/sys/prompt/typed_leading_number.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace sys {

namespace {

// A product this near a whole number of millimetres is that number: the binary error of a
// typed decimal is far smaller.
constexpr double kWholeMillimetreNoise = 1e-6;

} // namespace

double ReadTypedDecimal(std::wstring_view text) {
    const std::wstring copy(text);
    const double value = std::wcstod(copy.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::int64_t ReadTypedLeadingInteger(std::wstring_view text) {
    const std::wstring copy(text);
    return static_cast<std::int64_t>(std::wcstoll(copy.c_str(), nullptr, 10));
}

std::optional<int> CutToMillimetres(double metres) {
    double millimetres = metres * 1000.0;
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) < kWholeMillimetreNoise) millimetres = whole;
    millimetres = std::trunc(millimetres);
    if (!(millimetres >= -2147483648.0 && millimetres <= 2147483647.0)) return std::nullopt;
    return static_cast<int>(millimetres);
}

} // namespace sys
