// The top-bar layout of one roof slab (ZrdRoofBan): stations at the set spacing across the
// slab's top-bar layer in each direction, each station's line cut against the layer polygon,
// ends at a free slab edge set back by the end inset with a leg down, then the trimming at
// the floor's beams, columns and walls and the grouping into bar entities. An end on an edge
// shared with a neighbouring roof slab runs on into a coplanar neighbour, or ends at a ridge
// or in a valley with a leg along the neighbour's layer.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/roof_bar_line.h"
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

class ZrdRoofBan;
struct RoofSlabProjectSettings;
struct RoofSlabRecord;

// The bar lines of one direction (kind 0 X along u, 1 Y along v) of slab `index` of the
// member cache's slabs, ends finished at the slab edges (FinishSlabEdgeEnds), before trimming.
RoofBarList LayTopBarLines(const std::vector<RoofSlabRecord>& slabs, std::size_t index, const sys::Point2d& u,
                           int kind, const RoofSlabProjectSettings& settings);
// The open ends of the bar lines on slab `index`'s outline: at a free edge set back by the end
// inset with a leg straight down ("端部弯钩"); at an edge shared with a coplanar neighbour 300
// on into it, left open; at a ridge or in a valley with a leg of "阴角弯钩" along the
// neighbour's top or bottom layer.
void FinishSlabEdgeEnds(const std::vector<RoofSlabRecord>& slabs, std::size_t index, RoofBarList& list,
                        const RoofSlabProjectSettings& settings);
void LayRoofSlabTopBars(ZrdRoofBan& slab, const sys::Point2d& direction, sys::Transaction* transaction,
                        std::vector<std::uint64_t>* ids);

} // namespace korvath
