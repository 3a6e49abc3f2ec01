#include "plugins/pellimor/common/typed_metres.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace pellimor {

std::int32_t TypedMetresToMillimetres(double metres) {
    const double scaled = metres * 1000.0;
    if (std::isnan(scaled)) return 0;
    const double nearest = std::round(scaled);
    const double mm = std::fabs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    if (mm >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (mm <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(mm);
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
