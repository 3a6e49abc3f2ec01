// sys::PatternFill: prepared points for sys::WorldDraw::DrawVertexBuffer.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// A pattern other than 0: the points are line segments taken in pairs; 0: triangles
// taken in threes. The points belong to whoever built the fill.
struct PatternFill {
    const Point2d* points = nullptr;
    std::int32_t count = 0;
    std::int32_t pattern = 0;
};

} // namespace sys
