// The horizontal bars of one row piece: made along the row's cut line at the piece's levels,
// hooked by the row's end types and joined by stock length.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/horzbars/wall_row_table.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

class CQiangGouJian;
class CQiang_SPGangJin;

using RowBarList = std::vector<std::unique_ptr<CQiang_SPGangJin>>;

// The bar of the row line at the levels: none without levels or for a line of 52 mm or less.
RowBarList CreateRowBar(std::uint64_t ownerId, const WallRowLine& line, sys::RebarSpacingSpec spec,
                        const std::vector<int>& levels, bool isDowel);
// Hooks (自动 and 对向) and joints of the piece's bars of row r on segment i.
void FinishRowBars(const WallRowTable& rows, const WallEndPair& ends, int segment, int row, bool allowFromEnd,
                   const CQiangGouJian& wall, RowBarList& bars);
// The bars of row r of the piece appended to out: outer-corner ends stand 25 mm further out.
// Answers 2 (the straight path).
// STUB: running bars on around corners in the corner mode, and the joining of a piece after
// an opening onto the row's bar before it, come with the openings and corner bars; until then
// every piece takes the straight path and its bars are appended.
int GenerateRowBars(int segment, int row, const std::vector<int>& levels, bool allowFromEnd, bool isDowel,
                    sys::RebarSpacingSpec spec, const WallEndPair& ends, const WallRowTable& rows,
                    const CQiangGouJian& wall, RowBarList& out);

// The levels of run 0 within [low, high] moved into a copy marked as a dowel, which is
// answered; null when none or all lie there (all: the bar itself becomes the dowel).
std::unique_ptr<CQiang_SPGangJin> SplitOffLevels(CQiang_SPGangJin& bar, int low, int high);

} // namespace durvane
