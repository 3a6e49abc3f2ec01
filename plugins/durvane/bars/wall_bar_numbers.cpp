/*
 * Reads the leading number of a typed text and returns it only when it lies within the caller's
 * range, both limits included.
 */
#include "plugins/durvane/bars/wall_bar_numbers.h"

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

std::optional<std::int32_t> TypedBarNumber(std::wstring_view text, const BarNumberRange& range) {
    if (range.numberRequired && !sys::BeginsWithNumber(text)) return std::nullopt;
    const std::int32_t v = sys::ReadImeLeadingInt32(text);
    // With kLapLengthRange, 65535 is returned and 65536 gives nothing, as it would not fit 16
    // bits.
    if (v < range.low || v > range.high) return std::nullopt;
    return v;
}

std::optional<std::int32_t> TypedBarDecimal(std::wstring_view text, const BarNumberRange& range) {
    const std::optional<std::int32_t> v = sys::CutToInt32(sys::ReadImeDecimal(text));
    if (!v || *v < range.low || *v > range.high) return std::nullopt;
    return v;
}

} // namespace durvane
