// Numbering raft rebar objects: by the module's pattern for the objects the user picks, and
// 1#, 2#, … per set of parallel objects for what the calculation made, which it then adds to
// the current floor.
#pragma once

#include <memory>
#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace sys {
class Transaction;
}

namespace nostrel {

class RaftCalcContext;

using RaftRebarList = std::vector<std::unique_ptr<ZrdAddRebar>>;

// 0 both directions, 1 X objects only, 2 Y objects only.
int& RaftNumberDirection();

// Numbers the objects (open for writing) with RaftNumberPattern and keeps the advanced pattern.
void NumberRaftRebars(const std::vector<ZrdAddRebar*>& objects);
// Numbers the objects when asked (a fresh "1+#"), adds them to the database and the current
// floor through the transaction and empties the list.
void AddRaftRebarObjects(RaftRebarList& objects, sys::Transaction& transaction, bool number);
// The context's pier, U-bar and main lists numbered and added; with releaseSolids the solids go.
void NumberAndAddRaftBars(RaftCalcContext& context, sys::Transaction& transaction, bool releaseSolids);

// Identical for the "+?" numbering: same groups, spec, lengths within 5 mm, ends and joints.
bool SameForNumbering(const ZrdAddRebar& a, const ZrdAddRebar& b);

} // namespace nostrel
