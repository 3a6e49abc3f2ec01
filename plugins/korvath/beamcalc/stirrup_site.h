// StirrupSite: one stirrup position along a calculator group.
// stub: filled in with the stirrup positions; until then it carries the fields that the
// haunch and inner rings read.
#pragma once

#include <cstdint>

#include "plugins/korvath/beam/rebar_spec.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct StirrupSite {
    // On the stirrup path, at the level of the stirrup tops.
    sys::Point3d point;
    // From the first stirrup of its straight run, mm.
    std::int32_t offset = 0;
    // The zone kind it was laid out in; 3 a haunch at the group start, 5 at its end.
    std::uint8_t kind = 0;
    // Along the group, mm.
    std::int32_t distance = 0;
    std::int32_t run = -1;
    RebarSpec spec;
    std::int32_t legs = 0;
    sys::Point3d along;
    sys::Point3d across;
    sys::Point3d up;
};

} // namespace korvath
