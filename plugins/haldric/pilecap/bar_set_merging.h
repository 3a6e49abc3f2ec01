// The merge passes the caps' rebar generation runs over a list of bar sets, and the names of
// sets whose bars taper.
#pragma once

#include <memory>
#include <vector>

#include "plugins/haldric/pilecap/cct_gang_jin.h"

namespace haldric {

using BarSets = std::vector<std::unique_ptr<CCT_GangJin>>;

// Three passes over neighbours in list order, each merging set i + 1 into set i and testing i
// again: equal bars (the set of the pass's last merge then moves to the end of the list), one
// more bar of a progression, and a repeat of a run.
void MergeNeighbours(BarSets& sets);
// A set whose first and last bars differ by more than 10 mm is named "△<step>,<name>".
void NameTapers(BarSets& sets);

} // namespace haldric
