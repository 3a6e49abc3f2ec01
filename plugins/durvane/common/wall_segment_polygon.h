// The outline of one segment of a wall, as the wall answers it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace durvane {

// The wall's answer to `key` (kWallSegmentBand: the band of the segment's thickness,
// kWallSegmentCorners: the segment's corner outline) for segment `segment`; empty where the
// wall refuses it, whatever it filled in before refusing.
std::vector<sys::PolyVertex> WallSegmentPolygon(const sys::HandledObject& wall, int segment, int key);

} // namespace durvane
