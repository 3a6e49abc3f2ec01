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
// A set of the core zone (核心 in its text), added to the floor after the others.
bool NamesCoreZone(const CGuJin_GangJin& set);
// A core stirrup set (核心箍 in its text), listed after the others of its zone.
bool IsCoreStirrupSet(const CGuJin_GangJin& set);

} // namespace pellimor
