#include "host/quantity/bar_weight_text.h"

#include "tolvek/sys/geometry/number_text.h"

std::wstring BarWeightText(float diameter, int count, std::uint32_t cutLength, int multiplier) {
    if (cutLength == 0) return std::wstring();
    const double d = diameter;
    // The bars' total length is taken as an unsigned 32-bit product, as the stored lists do.
    const std::uint32_t total = static_cast<std::uint32_t>(count) * cutLength;
    double weight = d * d * 0.00617 * static_cast<double>(total);
    if (multiplier > 1) weight *= multiplier;
    weight /= 1000.0;
    wchar_t buffer[sys::kFormatNumberBufferSize];
    const int length = sys::FormatNumber(weight, 3, buffer);
    return std::wstring(buffer, static_cast<std::size_t>(length));
}
