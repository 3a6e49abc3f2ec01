/*
 * Picks out bars whose lengths fall by an even step and writes the mark that shows the step.
 * MergeBarList uses FindGradedSequences to choose which bars to join, then GradedMark on the
 * joined bars. Both work on plain numbers and list positions and touch no bar object.
 */
#include "plugins/durvane/writeback/graded_bar_merge.h"

#include <cwchar>

namespace durvane {

std::vector<std::vector<int>> FindGradedSequences(std::vector<std::pair<int, double>> f) {
    std::stable_sort(f.begin(), f.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::vector<int>> found;
    while (f.size() > 2) {
        bool recorded = false;
        for (std::size_t i = 1; i < f.size(); ++i) {
            std::vector<std::size_t> m{0, i};
            const double d = f[0].second - f[i].second;
            // The gap is measured from the last length taken, so one that does not fit is skipped:
            // 1200, 1000, 900, 800 with step 200 gives 1200, 1000, 800.
            for (std::size_t j = i + 1; j < f.size(); ++j)
                if (std::fabs((f[m.back()].second - f[j].second) - d) < 2) m.push_back(j);
            if (m.size() <= 2) continue;
            std::vector<int> seq;
            for (std::size_t idx : m) seq.push_back(f[idx].first);
            // Erased from the back, so that the smaller positions still to be erased stay valid.
            for (auto it = m.rbegin(); it != m.rend(); ++it) f.erase(f.begin() + static_cast<std::ptrdiff_t>(*it));
            found.push_back(std::move(seq));
            recorded = true;
            break;
        }
        // The longest starts no sequence; dropping it gives the next one its turn and lets the
        // loop end.
        if (!recorded) f.erase(f.begin());
    }
    return found;
}

std::optional<std::wstring> GradedMark(std::int32_t firstLength, std::int32_t lastLength, int records, int perLength,
                                       const std::wstring& mark) {
    if (std::abs(static_cast<std::int64_t>(firstLength) - lastLength) <= 10 || perLength <= 0) return std::nullopt;
    // A bar whose first length covers more than half its records has no step to show.
    const int steps = records / perLength - 1;
    if (steps <= 0) return std::nullopt;
    // The division drops the fraction: lengths 1000 and 989 over 2 steps show 5.
    const std::int64_t step = (static_cast<std::int64_t>(firstLength) - lastLength) / steps;
    std::wstring text = L"△" + std::to_wstring(step < 0 ? -step : step) + L"," + mark;
    if (text.size() > 99) text.resize(99); // the mark's record keeps 100 characters
    return text;
}

} // namespace durvane
