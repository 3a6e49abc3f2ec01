/*
 * Turns typed metres into whole millimetres and formats a level row in the form that
 * TypedLevelOffset reads back. TypedMetresToMillimetres holds values at the int32 ends, while
 * TypedMillimetres refuses those too large before calling it, so a level row yields nothing rather
 * than a limited value.
 */
#include "plugins/pellimor/common/typed_metres.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

std::int32_t TypedMetresToMillimetres(double metres) {
    const double scaled = metres * 1000.0;
    if (std::isnan(scaled)) return 0;
    const double nearest = std::round(scaled);
    // 1.0019 m gives 1001.9, which is 0.1 from 1002, so it is cut to 1001.
    const double mm = std::fabs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    if (mm >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (mm <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(mm);
}

std::optional<std::int32_t> TypedMillimetres(double metres) {
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(metres) * 1000.0 < 2147483648.0)) return std::nullopt;
    return TypedMetresToMillimetres(metres);
}

std::optional<std::int32_t> TypedLevelOffset(const wchar_t* text, std::int32_t present, std::int64_t base) {
    if (text == nullptr) text = L"";
    const wchar_t* bracket = std::wcschr(text, L'(');
    if (bracket == nullptr) return TypedMillimetres(sys::ReadTypedDecimal(text));
    const std::optional<std::int32_t> before =
        TypedMillimetres(sys::ReadTypedDecimal(std::wstring(text, bracket).c_str()));
    if (!before) return std::nullopt;
    // With present 500 and base 12000, "0.600(12.500)" gives 600 at once; "0.500(12.700)" goes on
    // to 12700 - 12000 = 700. When both numbers were edited, the one before the bracket wins.
    if (*before != present) return before;
    const std::optional<std::int32_t> level = TypedMillimetres(sys::ReadTypedDecimal(bracket + 1));
    if (!level) return std::nullopt;
    // The int64 base widens the subtraction, so the range test sees the true difference.
    const std::int64_t offset = *level - base;
    if (offset < std::numeric_limits<std::int32_t>::min() ||
        offset > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(offset);
}

std::wstring ElevationRowText(std::int32_t offset, double absoluteMm) {
    // The widest int32 offset is "-2147483.648" and a double absolute may run to 300 digits.
    wchar_t text[400] = {};
    if (offset != 0)
        std::swprintf(text, 400, L"%0.3f(%0.3f)", offset / 1000.0, absoluteMm / 1000.0);
    else
        std::swprintf(text, 400, L"随层(%0.3f)", absoluteMm / 1000.0);
    return text;
}

} // namespace pellimor
