/*
 * Matches a whole text against a pattern and converts its groups to integers from left to right.
 */
#include "plugins/haldric/pilecap/decimal_groups.h"

#include <limits>

namespace haldric {

bool ReadDecimal(const std::wstring& digits, std::int32_t& value) {
    if (digits.empty()) return false;
    std::int64_t v = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return false;
        v = v * 10 + (c - L'0');
        // Testing after each digit keeps v far below the 64-bit limit however long the text is;
        // 2147483647 passes, 2147483648 does not.
        if (v > std::numeric_limits<std::int32_t>::max()) return false;
    }
    value = static_cast<std::int32_t>(v);
    return true;
}

bool MatchDecimalGroups(const std::wstring& text, const std::wregex& pattern, std::int32_t* values, int n) {
    std::wsmatch m;
    if (!std::regex_match(text, m, pattern) || static_cast<int>(m.size()) != n + 1) return false;
    for (int i = 0; i < n; ++i)
        if (!ReadDecimal(m[i + 1].str(), values[i])) return false;
    return true;
}

} // namespace haldric
