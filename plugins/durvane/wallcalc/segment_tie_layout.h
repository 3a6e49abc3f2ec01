// The tie bars (拉钩) of one wall segment: where their columns stand along the segment and at
// which elevations each column holds a tie, as rows of a tie-bar entity.
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace durvane {

class CQiangGouJian;
class CQiang_LaGou;

// The grid of a tie notation: a rectangular one (矩) its two spacings, a staggered one (梅) half
// of each, truncated.
void TieGridSpacings(const sys::RebarTieSpec& ties, std::int32_t& across, std::int32_t& along);

// Appends the tie rows of segment i (of a path of n vertices) to the entity. spacing is the S of
// the start-distance formula; across and along come from TieGridSpacings; the end kinds are
// those of the segment's two end records (-1 a free end, 2 a corner); ties stand from low up to
// 50 below high.
//
// An arc segment gets one row per column along its first bar row, each column's ties stacked
// up the wall. A straight segment gets one row whose ties run along the first bar row, level by
// level. A corner start on the path's first segment has no vertex before it and takes the start
// distance, as an end that is not a corner does.
void LayoutSegmentTies(const CQiangGouJian& wall, int i, std::int32_t spacing, std::int32_t across,
                       std::int32_t along, int n, int startKind, int endKind, std::int32_t low, std::int32_t high,
                       CQiang_LaGou& ties);

} // namespace durvane
