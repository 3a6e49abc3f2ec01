#include "tolvek/sys/plugin/length_rounding.h"

#include <limits>

#include "tolvek/sys/app/document.h"

namespace sys {

std::int32_t LengthRoundingOfSetting(std::int32_t setting, std::int32_t* unit) {
    std::int32_t u = setting & 0x0F;
    switch (u) {
    case 1: u = 1; break;
    case 2: u = 5; break;
    case 3: u = 10; break;
    case 4: u = 50; break;
    default: break;
    }
    if (unit != nullptr) *unit = u;
    const std::int32_t mode = (setting >> 4) & 0x0F;
    switch (mode) {
    case 0: return u / 2;
    case 1: return 1;
    case 2: return u;
    default: return mode;
    }
}

std::int32_t ProjectLengthRounding(Document* document, std::int32_t* unit) {
    std::int32_t setting = 5;
    if (document != nullptr) document->Query(kQueryLengthRounding, &setting);
    return LengthRoundingOfSetting(setting, unit);
}

std::int32_t RoundToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value) {
    if (unit <= 0) return value;
    const std::int32_t r = value % unit;
    const std::int64_t q = value / unit;
    const std::int64_t result = (r > threshold ? q + 1 : q) * unit;
    return result > std::numeric_limits<std::int32_t>::max() ? value : static_cast<std::int32_t>(result);
}

} // namespace sys
