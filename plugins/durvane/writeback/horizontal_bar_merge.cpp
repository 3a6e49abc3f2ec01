/*
 * Adapts horizontal bars to the shared list merge, with graded joining switched on. The traits
 * pass the joining decisions on to the bar class itself and read the lengths from its runs, where
 * one run counts as one record. They hold no state, so a call depends on the list alone.
 */
#include "plugins/durvane/writeback/horizontal_bar_merge.h"

#include <string>

#include "plugins/durvane/writeback/graded_bar_merge.h"

namespace durvane {

namespace {

struct HorizontalTraits {
    bool CanMerge(CQiang_SPGangJin& into, CQiang_SPGangJin& other) const { return into.CanJoinWith(other, true); }
    void Absorb(CQiang_SPGangJin& into, const CQiang_SPGangJin& other) const { into.AppendRunsOf(other); }
    bool Candidate(const CQiang_SPGangJin& b) const {
        // Length reads run 0 without a check of its own; the merge asks it only for bars that
        // passed here.
        if (b.runs.empty()) return false;
        const QiangBarRun& run = b.runs.front();
        return (run.path.size() == 2 || run.path.size() == 3) && run.levels.size() == 1;
    }
    int GroupKey(const CQiang_SPGangJin& b) const { return static_cast<int>(b.RunCount()); }
    double Length(const CQiang_SPGangJin& b) const { return b.RunChordLength(0); }
    bool Similar(const CQiang_SPGangJin& head, const CQiang_SPGangJin& other) const {
        return head.CanMergeWith(other) != 0;
    }
    std::int32_t FirstLength(const CQiang_SPGangJin& b) const { return b.runs.empty() ? 0 : b.RunChordLength(0); }
    std::int32_t LastLength(const CQiang_SPGangJin& b) const {
        return b.runs.empty() ? 0 : b.RunChordLength(static_cast<int>(b.runs.size()) - 1);
    }
    int Records(const CQiang_SPGangJin& b) const { return static_cast<int>(b.runs.size()); }
    // The runs of the first length: the graded sequence repeats them at every step.
    int PerLength(const CQiang_SPGangJin& b) const {
        int n = 0;
        for (std::size_t i = 0; i < b.runs.size(); ++i)
            n += b.RunChordLength(static_cast<int>(i)) == b.RunChordLength(0) ? 1 : 0;
        return n;
    }
    std::wstring& Mark(CQiang_SPGangJin& b) const { return b.name; }
    // Replaces the whole name, so an earlier step is not carried into the new mark. The plain
    // spacing mark also stays when GradedMark then returns nothing.
    void BeforeGradedMark(CQiang_SPGangJin& b) const { b.name = L"水平筋@" + std::to_wstring(b.spec.Spacing()); }
};

} // namespace

void MergeHorizontalBars(std::vector<std::unique_ptr<CQiang_SPGangJin>>& list) {
    HorizontalTraits traits;
    MergeBarList(list, traits, true);
}

} // namespace durvane
