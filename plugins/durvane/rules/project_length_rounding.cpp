/*
 * Unpacks one packed project setting into a rounding unit and a threshold, and rounds a length by
 * such a pair; the two results of the first function are the first two arguments of the second.
 */
#include "plugins/durvane/rules/project_length_rounding.h"

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/document.h"

namespace durvane {

namespace {

constexpr int kProjectLengthRoundingQueryLengthRounding = 10;

} // namespace

std::int32_t ProjectLengthRounding(std::int32_t* unit) {
    std::int32_t setting = 5;
    if (sys::Document* document = OpenDocument()) document->Query(kProjectLengthRoundingQueryLengthRounding, &setting);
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
    // Setting 0x24 gives unit 50 and mode 2, so threshold 50: a remainder stays below the unit,
    // hence positive lengths round down.
    switch (mode) {
    case 0: return u / 2;
    case 1: return 1;
    case 2: return u;
    default: return mode;
    }
}

std::int32_t RoundLengthToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value) {
    if (unit <= 0) return value;
    const std::int32_t r = value % unit;
    const std::int64_t q = value / unit;
    // 64 bits keep (q + 1) * unit from overflowing before the range test.
    const std::int64_t result = (r > threshold ? q + 1 : q) * unit;
    return result > 2147483647 || result < -2147483647LL - 1 ? value : static_cast<std::int32_t>(result);
}

} // namespace durvane
