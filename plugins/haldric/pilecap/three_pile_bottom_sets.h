// The bottom-bar sets of a three-pile cap: one set per bar of its three strips, in plan
// coordinates at the given elevation with the legs of its hook formula, named by the spacing
// and "底边" (the strip along the pile row) or "侧边", and equal bars gathered into one set.
#pragma once

#include <memory>
#include <vector>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"

namespace haldric {

// cover: the project's foundation bottom cover, by which the outline is inset.
std::vector<std::unique_ptr<CCT_GangJin>> ThreePileBottomSets(const CCTSZ_GouJian& cap, int cover, int elevation);

// Gathers every later set that IsSameBar into the first one like it, keeping the order.
void MergeSameBars(std::vector<std::unique_ptr<CCT_GangJin>>& sets);

} // namespace haldric
