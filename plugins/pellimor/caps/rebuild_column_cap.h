// RebuildColumnCap: the cap's bars made anew inside a transaction that already holds the
// column for writing, for the column commands that rebuild a column's bars outside its
// calculation (making its bars run through, ZhuLaTong): they end with the cap as the
// calculation does.
#pragma once

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;

// Nothing for a column without a cap; else the cap's old bars go and its new ones are added
// to the column's floor through the transaction.
void RebuildColumnCap(CZhuGouJian& column, sys::Transaction* transaction);

} // namespace pellimor
