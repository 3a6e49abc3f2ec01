// The coping step of a wall's calculation: segment by segment, the coping bars, or a coping
// beam's bars and stirrups, at the wall top, made into their entities.
#pragma once

#include <vector>

#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "plugins/durvane/wallcalc/coping_bar_layout.h"
#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {

// The row table and end pair of a segment as the coping layouts read them.
QiangSegmentRows CopingRowsOf(const WallRowTable& table);
void CopingEndsOf(const WallEndPair& pair, QiangSegmentEnd ends[2]);

// The entities of laid coping bars and stirrups, owned by the wall.
std::unique_ptr<CQiang_YDJin> MakeCopingBar(const CQiangGouJian& wall, const CopingBar& bar);
std::unique_ptr<CQiang_YDLGuJin> MakeCopingStirrups(const CQiangGouJian& wall, const CopingStirrups& stirrups);

// Segments without height get no coping. A coping with a stirrup spacing and top bars is a
// beam (bars and stirrups), one with top bars only coping bars, else there is none. A wall
// that follows a section on that section's lowest floor also gets, over a support, the
// section's bottom coping at its bottom (dowels). The end
// records of the segments take the rows' entry points. Afterwards a coupler that ends a bar
// whose end leg reaches the settings' 反丝弯钩大于 becomes a reverse coupler. The floor's partition
// edges, when given, cut the straight coping bars into overlapping pieces.
void GenerateCopingBars(CQiangGouJian& wall, const std::vector<SegmentBarRange>& ranges,
                        std::vector<WallEndInfo>& starts, std::vector<WallEndInfo>& ends, WallBarList& bars,
                        WallBarList& stirrups, const PartitionEdges* partitionEdges = nullptr);

} // namespace durvane
