/*
 * Scans the text once, skipping other characters and gathering each run into one number; text
 * without digits gives an empty list.
 */
#include "tolvek/sys/plugin/digit_runs.h"

#include <algorithm>
#include <climits>

namespace sys {

std::vector<int> DigitRuns(std::wstring_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        // Wider than int, so INT_MAX * 10 + 9 still fits before the clamp.
        long long value = 0;
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
            value = std::min<long long>(value * 10 + (text[i] - L'0'), INT_MAX);
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

} // namespace sys
