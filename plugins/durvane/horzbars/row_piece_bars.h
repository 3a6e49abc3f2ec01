// The horizontal bars of one row piece: made along the row's cut line at the piece's levels,
// hooked by the row's end types and joined by stock length.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "plugins/durvane/horzbars/wall_row_table.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

class CQiangGouJian;
class CQiang_SPGangJin;

using RowBarList = std::vector<std::unique_ptr<CQiang_SPGangJin>>;

// Whether the row line runs along an arc: its lineStart carries the row arc's bulge.
bool IsArcRow(const WallRowLine& line);
// The bar of the row line at the levels: none without levels or for a line of 52 mm or less.
// An arc row's path runs from cutStart through the row arc (lineStart to lineEnd) to cutEnd.
RowBarList CreateRowBar(std::uint64_t ownerId, const WallRowLine& line, sys::RebarSpacingSpec spec,
                        const std::vector<int>& levels, bool isDowel);
// Hooks (自动 and 对向) and joints of the piece's bars of row r on segment i.
void FinishRowBars(const WallRowTable& rows, const WallEndPair& ends, int segment, int row, bool allowFromEnd,
                   const CQiangGouJian& wall, RowBarList& bars);
// What one wall's generation keeps across its segments: per row, the start end and start type
// (-1 none) of a bar still open at a level, and the bars made so far, one list per segment (a
// bar belongs to the segment it starts in).
struct RowBarWork {
    std::array<std::map<int, WallEndInfo>, kMaxBarRows> pendingEnd;
    std::array<std::map<int, int>, kMaxBarRows> pendingType;
    std::vector<RowBarList> segmentBars;
};

// The bars of row r of the piece on segment i. In the corner mode (hook styles 0, 1 and 7),
// or where an end carries straight on, the bars of earlier segments whose row arrives here run
// on around the corner and the rest start new; answers 1. Otherwise the piece's own bars, with
// outer-corner ends 25 mm further out; answers 2. New bars go to segment i's list.
// On the straight path a piece after the row's first whose start is a cut (a partition edge)
// continues the row's last bar, joined where the two overlap.
int GenerateRowBars(int segment, int row, int piece, const std::vector<int>& levels, bool allowFromEnd,
                    bool isDowel, sys::RebarSpacingSpec spec, const WallEndPair& ends, WallRowTable& rows,
                    const CQiangGouJian& wall, RowBarWork& work);
// The corner path alone.
void BuildCornerRowBars(int segment, int row, std::vector<int> levels, bool allowFromEnd, bool isDowel,
                        sys::RebarSpacingSpec spec, const WallEndPair& ends, WallRowTable& rows,
                        const CQiangGouJian& wall, RowBarWork& work);

// Bars that ran on around corners and are joined on a leg after the first: each is split
// there into the bar up to the joint's overlap and a new bar from it (appended to out); a bar
// whose only such joint lies on its last leg is reversed instead, so that its joint comes
// first.
// Only a joint between two straight legs splits a bar: a joint on or next to an arc leg
// leaves the bar whole. A reversed bar's arc legs keep their arcs.
void SplitBarsAtCornerJoints(RowBarList& bars, RowBarList& out);

// The levels of run 0 within [low, high] moved into a copy marked as a dowel, which is
// answered; null when none or all lie there (all: the bar itself becomes the dowel).
std::unique_ptr<CQiang_SPGangJin> SplitOffLevels(CQiang_SPGangJin& bar, int low, int high);

} // namespace durvane
