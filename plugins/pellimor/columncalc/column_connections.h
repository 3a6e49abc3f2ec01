// The links of a column's new longitudinal bars: each dowel to the continuation bar of its
// own column, each continuation bar to the bar it continues on the floor below; the bars
// numbered and labelled per side, equal ones merged, and added to the database with their ids
// in the column's bar list.
#pragma once

#include <memory>
#include <vector>

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;

// The new bars pass into the database through the transaction (without one nothing is added)
// and the list is left empty.
void UpdateColumnConnections(CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                             sys::Transaction* transaction);
// Side 0 the continuation bars, side 1 the dowels: moved out of the list, merged, labelled
// and added; without a transaction the labelled bars go back to the end of the list.
void UpdateConnectionLabels(CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, int side,
                            sys::Transaction* transaction);

} // namespace pellimor
