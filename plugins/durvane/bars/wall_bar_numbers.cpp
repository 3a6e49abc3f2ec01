#include "plugins/durvane/bars/wall_bar_numbers.h"

#include "plugins/durvane/common/leading_number.h"

namespace durvane {

std::optional<std::int32_t> TypedBarNumber(std::wstring_view text, const BarNumberRange& range) {
    if (range.numberRequired && !BeginsWithNumber(text)) return std::nullopt;
    const std::int32_t v = LeadingInt(text);
    if (v < range.low || v > range.high) return std::nullopt;
    return v;
}

std::optional<std::int32_t> TypedBarDecimal(std::wstring_view text, const BarNumberRange& range) {
    const std::optional<std::int32_t> v = CutToInt32(LeadingDecimal(text));
    if (!v || *v < range.low || *v > range.high) return std::nullopt;
    return v;
}

} // namespace durvane
