// The answer record of query 1009 of the foundation members: the top elevation and the plan
// outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

struct RaftTopAndOutline {
    std::int32_t top;
    std::vector<sys::Point2d>* outline;
};

} // namespace nostrel
