// Comparing two horizontal bars (one kind of bar in either direction, or the same bar in the
// same place), the orientation codes that relate a run to its bar's bends, and the pieces of
// that comparison: how two bend lists match and how two paths compare.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/row_piece_bars.h"

namespace durvane {

// 1 the same bends, 2 mirrored, 3 reversed (this start against the other's end), 4 reversed
// and mirrored; -1 none of them.
int MatchBendLists(const std::vector<QiangBarBend>& a, const std::vector<QiangBarBend>& b,
                   const std::vector<QiangBarBend>& c, const std::vector<QiangBarBend>& d);

// With samePlace: 1 when every vertex lies within 10 mm of its fellow, else 0. Otherwise two
// edges of the same length give 1; longer paths compare the sums of the cross products of
// consecutive edges: alike 1, both small -1, else 0.
int CompareBarPaths(const QiangBarPath& a, const QiangBarPath& b, bool samePlace);

// The orientation of a run of a bar taken over by another that stands to it in relation r.
std::uint8_t ComposeRunKind(int r, int code);

// Bars of consecutive segments that continue each other (one ends in the segment where the
// other begins, on the same levels and in line) become one bar, joined at the junction; the
// bars taken over leave their lists.
void JoinBarsAcrossSegments(const CQiangGouJian& wall, std::vector<RowBarList>& lists);

} // namespace durvane
