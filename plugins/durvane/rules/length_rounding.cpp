/*
 * Rounds developed bar lengths by passing the open document's setting to the shared rounding in
 * sys; unit and threshold are fetched again on each call, so no stale setting is held here.
 */
#include "plugins/durvane/rules/length_rounding.h"

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/plugin/length_rounding.h"

namespace durvane {

std::int32_t GetLengthRounding(std::int32_t* unit) { return sys::ProjectLengthRounding(OpenDocument(), unit); }

std::int32_t RoundToModulus(std::int32_t unit, std::int32_t threshold, std::int32_t value) {
    return sys::RoundToUnit(unit, threshold, value);
}

std::int32_t RoundBarLength(std::int32_t value) {
    std::int32_t unit = 1;
    const std::int32_t threshold = GetLengthRounding(&unit);
    return RoundToModulus(unit, threshold, value);
}

} // namespace durvane
