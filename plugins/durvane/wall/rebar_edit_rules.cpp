// The arithmetic of the wall's horizontal-bar break and explode.
#include "plugins/durvane/wall/rebar_edit_rules.h"

#include <algorithm>
#include <cwchar>

namespace durvane {

std::int32_t BreakJointPosition(wchar_t firstChar, double d, std::int32_t g, bool backwards) {
    double p = d;
    if (firstChar == L'+') {
        p = d - g / 2.0;
    } else if (firstChar == L'-') {
        p = backwards ? d : d - g;
    } else {
        p = backwards ? d - g : d;
    }
    return static_cast<std::int32_t>(std::max(p, 0.0));
}

int ExplodeKeptCount(std::size_t levelCount, const wchar_t* text) {
    const int n = static_cast<int>(levelCount);
    int kept = 0;
    if (text == nullptr || *text == 0) {
        kept = static_cast<int>(n * 0.5 + 0.6);
    } else {
        wchar_t* end = nullptr;
        const double value = std::wcstod(text, &end);
        kept = end == text || !(value > -1e9 && value < 1e9) ? 0 : static_cast<int>(value);
    }
    return kept <= 0 || n - kept <= 0 ? 0 : kept;
}

std::vector<std::int32_t> ExplodeLevels(std::vector<std::int32_t> levels, int kept, std::vector<std::int32_t>& left) {
    std::sort(levels.begin(), levels.end());
    std::vector<std::int32_t> taken;
    left.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i % 2 == 0 && static_cast<int>(taken.size()) < kept) {
            taken.push_back(levels[i]);
        } else {
            left.push_back(levels[i]);
        }
    }
    return taken;
}

} // namespace durvane
