// The horizontal bars of one segment compacted before they are stored: bars that continue one
// another or lie at other levels of one run are merged, and single-level bars of two or three
// vertices whose lengths fall by an even step are joined into one graded bar marked
// "△<step>,水平筋@<spacing>".
#pragma once

#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"

namespace durvane {

void MergeHorizontalBars(std::vector<std::unique_ptr<CQiang_SPGangJin>>& list);

} // namespace durvane
