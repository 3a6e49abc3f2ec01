// The columns of the floor below or above a column whose outlines meet its own (tilted to the
// meeting level).
#pragma once

#include <vector>

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;

// With a transaction the columns are read as its work sees them, so
// that a column computed earlier in the same batch is met with its new bars.
void CollectColumnsBelow(const CZhuGouJian& column, std::vector<const CZhuGouJian*>& list, bool checkLevel,
                         sys::Transaction* transaction = nullptr);
void CollectColumnsAbove(const CZhuGouJian& column, std::vector<const CZhuGouJian*>& list, bool checkLevel,
                         sys::Transaction* transaction = nullptr);

} // namespace pellimor
