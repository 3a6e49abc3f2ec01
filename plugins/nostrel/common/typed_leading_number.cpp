#include "plugins/nostrel/common/typed_leading_number.h"

#include <cmath>
#include <limits>

#include "tolvek/sys/geometry/number_text.h"

namespace nostrel {

double LeadingNumber(const wchar_t* text) {
    const double value = sys::ParseDouble(text);
    return std::isfinite(value) ? value : 0.0;
}

int LeadingWhole(const wchar_t* text, int low, int high) {
    const double value = std::trunc(LeadingNumber(text));
    if (value <= low) return low;
    if (value >= high) return high;
    return static_cast<int>(value);
}

int LeadingWhole(const wchar_t* text) {
    return LeadingWhole(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace nostrel
