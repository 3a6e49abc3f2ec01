// The folding of a wall's new vertical bars before they are stored: a bar equal to an earlier
// one joins it, and bars of one kind whose lengths fall in even steps (the bars under a
// sloping top, say) become one graded bar marked "△<step>," before its mark, so that the
// rebar list shows one line for each. The strengthening bars of a segment are folded pairwise
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/vertbars/bar_records.h"

namespace durvane {

// The length of bar i of the entity: its stored top less its bottom, with the part of the
// bar that continues it above when there is one.
double GradedBarLength(const CQiang_LiJin& bar, int i);

// Folds the list in place (the folded bars are destroyed, the survivors keep their order) and
// marks each graded survivor; the number of bars left.
int MergeConnectionBars(std::vector<std::unique_ptr<CQiang_LiJin>>& bars);

// Each strengthening bar that an earlier one can take (CQiang_ZQJin::CanMergeWith) gives it
// its points and is destroyed; other kinds of bar are left as they are. The number left.
int MergeStrengtheningBars(WallBarList& group);

} // namespace durvane
