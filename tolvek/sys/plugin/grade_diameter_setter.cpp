// sys::GradeDiameter::SetFrom, which only the plug-ins' build carries.
#include <cmath>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/notation_setter_rules.h"

namespace sys {

void GradeDiameter::SetFrom(int g, float d) {
    ThrowIfNegative(g);
    ThrowIfNegative(d);
    if (g >= 1 && g <= 9)
        grade = static_cast<std::uint8_t>(g);
    else if (g >= 10 && g <= 15)
        grade = 1;
    const double value = d;
    const double whole = std::trunc(value);
    // Only the low 7 bits of the whole millimetres are kept; taken on the double so that
    // no large value has to fit an int.
    const int bits = static_cast<int>(std::fmod(whole, 128.0));
    const bool half = static_cast<int>((value - whole) * 10.0) >= 5;
    diameter = static_cast<std::uint8_t>(bits | (half ? kHalfBit : 0));
}

} // namespace sys
