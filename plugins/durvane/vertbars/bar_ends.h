// The last step of a wall segment's vertical bars: the joint between dowel and main bar, a
// sloping roof that cuts the wall top, the openings of the walls above and of the segment
// itself that interrupt the bars (a bar under an opening is split, or its dowel and main bar
// are held clear of it), and then the bar entities of every record.
// A wall that follows a wall section (墙剖面) takes its joints, stubs and bends from the
// section's level records: row 0 from the right-hand face's data, the last row from the
// left-hand face's, the rows between from the middle layer's; the low and high stubs are the
// level's two joint heights.
#pragma once

#include <vector>

#include "plugins/durvane/vertbars/bar_records.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

// Empties out, completes the records of segment a (appending those split at openings) and
// appends the bars of every record in list order. upperOpenings: five entries per opening of
// the walls on the floor above (four plan corners, then the sill in x).
void CompleteVerticalBars(const CQiangGouJian& wall, int a, VerticalBarRecords& records,
                          const std::vector<sys::PolyVertex>& upperOpenings, WallBarList& out);

// The level of a water-stop plate that runs along segment j of the wall (within about 8
// degrees of parallel and touching its outline); unchanged when there is none.
void FindWaterStopLevel(const CQiangGouJian& wall, int j, std::int32_t& level);

} // namespace durvane
