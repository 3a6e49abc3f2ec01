// The arithmetic of the wall's horizontal-bar break and explode.
#include "plugins/durvane/wall/rebar_edit_rules.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

std::int32_t BreakJointPosition(wchar_t firstChar, double d, std::int32_t g, bool backwards) {
    double p = d;
    // With d = 1000 and g = 400, '+' gives 800 either way, '-' gives 600 forwards and 1000
    // backwards, and any other character gives 1000 forwards and 600 backwards.
    if (firstChar == L'+') {
        p = d - g / 2.0;
    } else if (firstChar == L'-') {
        p = backwards ? d : d - g;
    } else {
        p = backwards ? d - g : d;
    }
    // The clamp comes first, then the cast drops the fraction, so 799.5 becomes 799.
    return static_cast<std::int32_t>(std::max(p, 0.0));
}

int ExplodeKeptCount(std::size_t levelCount, const wchar_t* text) {
    const int n = static_cast<int>(std::min<std::size_t>(levelCount, 1u << 30));
    // A single level has nothing to split off, whatever was typed.
    if (n < 2) return 0;
    // Half of n plus 0.6, cut to a whole number, rounds halves up: 5 levels give 3.1, so 3, while
    // 4 give 2.6, so 2.
    if (text == nullptr || *text == 0) return static_cast<int>(n * 0.5 + 0.6);
    const double typed = std::trunc(sys::ReadImeDecimal(text));
    return typed > 0 && typed < n ? static_cast<int>(typed) : 0;
}

std::vector<std::int32_t> ExplodeLevels(std::vector<std::int32_t> levels, int kept, std::vector<std::int32_t>& left) {
    std::sort(levels.begin(), levels.end());
    std::vector<std::int32_t> taken;
    left.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels 1 to 5 with kept = 2 return 1 and 3 and leave 2, 4 and 5.
        if (i % 2 == 0 && static_cast<int>(taken.size()) < kept) {
            taken.push_back(levels[i]);
        } else {
            left.push_back(levels[i]);
        }
    }
    return taken;
}

} // namespace durvane
