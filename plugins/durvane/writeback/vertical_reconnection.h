// The reconnection of a segment's vertical bars with the bars of the floor below ("重连" of
// the rebar editing form): every foot bar of the segment either continues the nearest bar
// below within the distance (its foot moves onto that bar's top and it takes the plan offset
// to it) or gets a dowel under it. A position that already holds a bar other than foot bars
// gets no second dowel; a foot bar that now matches loses the dowel it had.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// A position record of a foot bar of a wall below.
struct BarBelow {
    sys::Point2d at;
    double topLevel = 0;
};

struct ReconnectionWall {
    std::uint64_t handle = 0;
    std::int32_t bottomOffset = 0;
};

// The dowel length for a new dowel under the template bar (the section-change dowel setting).
using DowelLengthFor = std::function<std::int32_t(const CQiang_LiJin& templateBar)>;
// Called for a bar at a matched position that is no foot bar as it leaves the list: the callee
// may take it over (the elevation's groups, kept for undo, may still point at it); a bar left
// in the pointer is destroyed.
using BeforeRemoval = std::function<void(std::unique_ptr<CQiang_LiJin>& bar)>;

void ReconnectSegmentBars(std::vector<std::unique_ptr<CQiang_LiJin>>& list, const std::vector<BarBelow>& below,
                          std::int32_t distance, const ReconnectionWall& wall, const DowelLengthFor& dowelLength,
                          const BeforeRemoval& beforeRemoval);

} // namespace durvane
