// The pieces of a horizontal bar row laid one after another along the row line: every piece
// after the first whose start continues the row is merged into the bar laid last, so that the
// row becomes one bar with a joint where the two overlap.
#pragma once

#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"

namespace durvane {

class CQiangGouJian;
class CQiang_SPGangJin;

// pieceIndex: the index of the piece's first vertex in the row's piece list (0 for the first
// piece); startFlag: 1 when the piece continues the row. With both, the last bar of `bars`
// takes over the first new bar (its last vertex replaced by the new bar's second, the rest
// appended, a joint {edge, x - lap, lap, -kind} at the junction, the new bar's joints after
// it); otherwise the new bars are appended. The caller owns every bar.
void JoinRowPieceBars(int pieceIndex, int startFlag, sys::GradeDiameter spec, const CQiangGouJian& wall,
                      std::vector<CQiang_SPGangJin*>& bars, const std::vector<CQiang_SPGangJin*>& newBars);

} // namespace durvane
