#include "plugins/pellimor/common/typed_metres.h"

#include <cmath>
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

} // namespace pellimor
