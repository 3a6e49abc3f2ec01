// BeamStation: where a calculator lies along the axis of its beam.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamRebarCalculator;

struct BeamStation {
    BeamRebarCalculator* calculator = nullptr;
    // Unit vector from the first to the last point of the first calculator's centre line.
    sys::Point2d axisDirection;
    // The first point of the first calculator's centre line.
    sys::Point2d axisOrigin;
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    // The projection of the calculator's first centre-line point on the axis; end = start
    // plus the group length.
    std::int32_t start = 0;
    std::int32_t end = 0;
};

} // namespace korvath
