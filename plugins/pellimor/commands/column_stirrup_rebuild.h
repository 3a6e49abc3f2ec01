// pellimor::RebuildColumnStirrups: the stirrups of a column made anew outside its calculation,
// for the commands that change its longitudinal bars or only want its stirrups to follow them.
// The zones are ComputeStirrupZones's; the lap zones and whether there are dowels come from the
// given pieces of its bars.
#pragma once

#include <vector>

#include "plugins/pellimor/column/column_zones.h"

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;

// The column is the one the transaction holds for writing and its old stirrups are already
// erased; zones are measured from its bottom. The new stirrups are added through the
// transaction, listed on the column and appended to its floor. Nothing is made for a column of
// no height.
void RebuildColumnStirrups(CZhuGouJian& column, sys::Transaction& transaction, const std::vector<ColumnZone>& zones,
                           const std::vector<const CZhuJin_GangJin*>& pieces);

} // namespace pellimor
