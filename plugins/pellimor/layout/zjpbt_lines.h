// The bar lines of the bar layout read from the picked columns: each continuation bar point is
// followed down through its links to the lowest piece (the dowel) and up to the highest floor
// it reaches, one segment per floor, and the floors of the longest stack for the level bands.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/layout/zjpbt_stack_list.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;

// One floor's piece of bar point j; the lists start with the one column id and position.
Zjpbt_Segment ZjpbtSegmentOf(const CZhuJin_GangJin& bar, int j, std::uint64_t columnId, const sys::Point2d& position);

// Every bar line of the columns, in column order, bar order and point order, lowest piece
// first; not yet merged. Bar ids that do not resolve and dowels are skipped.
std::vector<ZjpbtSegmentList> CollectZjpbtLines(const std::vector<const CZhuGouJian*>& columns);

// The floor ids of the longest stack's pieces, lowest first (a dowel and the first piece above
// it give their floor twice); empty with no stack.
std::vector<std::uint64_t> ZjpbtFloors(const std::vector<ZjpbtSegmentList>& stacks);

} // namespace pellimor
