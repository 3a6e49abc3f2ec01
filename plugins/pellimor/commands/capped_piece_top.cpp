/*
 * Adds the piece's own state to the caller's facts, runs CapBar on them and copies the four
 * results back.
 */
#include "plugins/pellimor/commands/capped_piece_top.h"

#include <cstdint>

namespace pellimor {

// facts is a copy, so filling it leaves the caller's unchanged. The piece needs at least one run.
void CapPieceTop(const CapOptions& options, CapBarFacts facts, const CZhuJin_GangJin& bar, CZhuJin_GangJin& piece) {
    ZhuJinRun& q = piece.runs.front();
    facts.positionTop = q.top;
    facts.endMark = piece.barSet.topHook;
    facts.hookSide = q.topBendPositive ? 1 : 0;
    facts.jointType = piece.barSet.jointType;
    facts.effectiveJointType = static_cast<std::uint8_t>(bar.JointType());
    const CapBarResult result = CapBar(options, facts);
    q.top = result.top;
    q.topBendPositive = result.hookSide != 0;
    piece.barSet.topHook = result.endMark;
    piece.barSet.jointType = result.jointType;
}

} // namespace pellimor
