// pellimor::CapPieceTop: the capping rule run on the first position of a bar piece. The
// caller gathers the column's facts; the piece's own (its top, end mark, hook side and stored
// joint) are read here, with the joint of the bar the project's joint rule gives, and the
// answer is stored back on the piece.
#pragma once

#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"

namespace pellimor {

void CapPieceTop(const CapOptions& options, CapBarFacts facts, const CZhuJin_GangJin& bar, CZhuJin_GangJin& piece);

} // namespace pellimor
