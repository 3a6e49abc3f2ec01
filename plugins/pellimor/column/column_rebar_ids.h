// The column's bar and stirrup set ids as the column and its calculation (columncalc/) both
// handle them: erased through a transaction, and the colours and the core sets they tell
// apart.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/color.h"

namespace sys {
class Transaction;
}

namespace pellimor {

class CGuJin_GangJin;
class CZhuGouJian;

// Without a transaction nothing is erased and the list is kept.
void EraseColumnRebars(CZhuGouJian& column, sys::Transaction* transaction);
void EraseColumnStirrupSets(CZhuGouJian& column, sys::Transaction* transaction);
// A colour of the column settings (red in the low byte, then green and blue).
sys::Color ColumnColourOf(std::uint32_t word);
// A core stirrup set (核心 in its text), listed and added after the others.
bool IsCoreStirrupSet(const CGuJin_GangJin& set);

} // namespace pellimor
