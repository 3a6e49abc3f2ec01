// Joint positions along computed bars: where a bar's line crosses given joint lines, and
// the joints of a like bar.
#pragma once

#include <functional>
#include <vector>

#include "tolvek/sys/geometry/segment_crossing.h"

namespace korvath {

class BeamBar;

// Files a bar that got a joint at joint line `lineIndex` under the keys a and b.
using JointFiling = std::function<void(BeamBar& bar, int a, int b, int lineIndex)>;

// The first joint line not yet used that the chord from start to end crosses (the start
// moved back 1 mm first): marks it used, gives its index, moves start onto the crossing and
// returns the side the chord came from (1 left, -1 right); 0 when none crosses.
int FindJointCrossing(sys::Point2d* start, const sys::Point2d& end, const std::vector<sys::DirectedSegment2d>& lines,
                      std::vector<bool>& used, int* index);

// Fills the bar's joint crossing records, once: one per joint line the bar crosses, with
// the piece length since the previous joint, then the final piece. Each joint is filed.
void PlaceJointsOnBar(BeamBar& bar, const std::vector<sys::DirectedSegment2d>& lines, int a, int b,
                      const JointFiling& file);

// Copies the joints of a like bar (same spec, reach and end shapes) among the first count
// bars; false when fewer than two like bars are found.
bool CopyJointsFromLikeBar(const std::vector<BeamBar*>& bars, BeamBar& bar, int count);

} // namespace korvath
