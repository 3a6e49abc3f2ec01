/*
 * Folds neighbouring bar sets together with one shared loop run under three tests in turn, and
 * separately prefixes the names of tapering sets.
 */
#include "plugins/haldric/pilecap/bar_set_merging.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace haldric {

namespace {

template <class Test> std::ptrdiff_t MergePass(BarSets& sets, Test test) {
    std::ptrdiff_t last = -1;
    // Written as i + 1 because size() - 1 would wrap on an empty list. After a merge i stays put,
    // so one set can absorb a whole run of neighbours.
    for (std::size_t i = 0; i + 1 < sets.size();) {
        if (test(*sets[i], *sets[i + 1])) {
            sets[i]->AppendBars(*sets[i + 1]);
            sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            last = static_cast<std::ptrdiff_t>(i);
        } else {
            ++i;
        }
    }
    return last;
}

} // namespace

void MergeNeighbours(BarSets& sets) {
    const std::ptrdiff_t last = MergePass(sets, [](CCT_GangJin& a, CCT_GangJin& b) { return a.IsSameBar(b); });
    // Nothing is erased after the pass's last merge, so the index still points at the merged set;
    // -1 means no merge.
    if (last >= 0) {
        std::unique_ptr<CCT_GangJin> moved = std::move(sets[static_cast<std::size_t>(last)]);
        sets.erase(sets.begin() + last);
        sets.push_back(std::move(moved));
    }
    MergePass(sets, [](CCT_GangJin& a, CCT_GangJin& b) { return a.CanAppendBar(b); });
    MergePass(sets, [](CCT_GangJin& a, CCT_GangJin& b) { return a.MatchRunPattern(b); });
}

void NameTapers(BarSets& sets) {
    for (auto& set : sets) {
        if (set->BarCount() < 1) continue;
        const int l1 = set->RoundedBarLength(0);
        const int ln = set->RoundedBarLength(set->BarCount() - 1);
        if (std::abs(l1 - ln) <= 10) continue;
        const double runs = static_cast<double>(set->BarCount()) / set->RepeatCount() - 1;
        if (!(runs > 0)) continue;
        // Twelve bars with a repeat count of 2 give 12 / 2 - 1 = 5 runs; ends of 3000 and 2000
        // then give 1000 / 5 = 200, fractions cut.
        const int step = static_cast<int>((l1 - ln) / runs);
        set->name = L"△" + std::to_wstring(std::abs(step)) + L"," + set->name;
    }
}

} // namespace haldric
