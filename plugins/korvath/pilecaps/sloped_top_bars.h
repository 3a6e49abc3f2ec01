// The top bars of a sloped pile cap: bars that run over the top face and down the slopes,
// anchored into a raft the slope runs into, hooked at a free slope, or turned down inside a
// vertical face. The model of the cap's five faces lives here with the laying of the bars.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
class Transaction;
} // namespace sys

namespace korvath {

class ZrdPile;

// The distance of the first bar from the start edge of a face: half the spacing, at most 75.
int SlopedStartDistance(int spacing);
// The offsets of the bars over a face of the extent: from the start distance on, one
// spacing apart, the last one at the end of the extent less the start distance.
std::vector<int> SlopedBarOffsets(double extent, int spacing);

// Lays the X and then the Y top bars of a sloped cap and appends them to its bar list.
void LaySlopedTopBars(ZrdPile& cap, sys::Transaction* transaction, const sys::PartitionObj* partitions);

} // namespace korvath
