// Which bars of two bar rows the connect command ("连接") joins, and the order key of ring
// sets along a span that the stirrup edits number rings by.
#pragma once

#include <vector>

#include "plugins/korvath/editor/stirrup_zone_geometry.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

using Bar3d = std::vector<sys::Point3d>;

// Two rows connect only when they are of one group and one specification (grade and
// diameter): C25 to C22 connects nothing.
bool RowsMayConnect(int groupA, int gradeA, int diameterA, int groupB, int gradeB, int diameterB);

// The pairs of bar indexes of the left row l and the right row r: the row with fewer bars
// (l when equal) looks for bars of the other whose facing end lies less than 50 from its
// facing end segment's plane and is nearest across it.
struct BarPairs {
    std::vector<int> left;
    std::vector<int> right;
};
BarPairs PairBarsForConnect(const std::vector<Bar3d>& l, const std::vector<Bar3d>& r);

// The distance along the base line to x: the key ring sets are sorted by along a span.
int RingSortKey(const Polyline2d& baseLine, const sys::Point2d& x, int sectionWidth);

} // namespace korvath
