#include "tolvek/sys/prompt/typed_leading_number.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace sys {

double ReadTypedDecimal(std::wstring_view text) {
    const std::wstring copy(text);
    const double value = std::wcstod(copy.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::int64_t ReadTypedLeadingInteger(std::wstring_view text) {
    const std::wstring copy(text);
    return static_cast<std::int64_t>(std::wcstoll(copy.c_str(), nullptr, 10));
}

} // namespace sys
