// pellimor::RebuildColumnStirrups: the stirrups of a column made anew outside its calculation,
// for the commands that change its longitudinal bars or only want its stirrups to follow them.
// The zones come from the column's situation on its floor, as in the calculation; the lap
// zones and whether there are dowels come from the given pieces of its bars.
#pragma once

#include <vector>

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;

// The column is the one the transaction holds for writing and its old stirrups are already
// erased. Refreshes its top deduction and densified lengths; the new stirrups are added
// through the transaction, listed on the column and appended to its floor. Nothing is made for
// a column of no height or one whose stirrups the column below carries on through it.
void RebuildColumnStirrups(CZhuGouJian& column, sys::Transaction& transaction,
                           const std::vector<const CZhuJin_GangJin*>& pieces);

} // namespace pellimor
