// The candidate bars of the raft's tie-bar and chair layout and the unbroken runs they form
// on one scan segment: the material the groups (LGRebar) are built from.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

struct BarSite {
    sys::Point2d position;
    std::int32_t index = 0;   // along its segment, from 0
    std::int32_t segment = 0; // counted per layout from 1
    std::int32_t region = -1; // the partition; -1 when the floor has none
};

struct BarRun {
    std::int32_t length = 0; // the bar length of its first site
    std::vector<BarSite> sites;
};

} // namespace nostrel
