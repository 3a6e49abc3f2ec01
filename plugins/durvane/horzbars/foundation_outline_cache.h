// The plan outlines of the foundations a wall may stand on: every foundation member of a floor
// and of the floor below it, each outline with its elevation relative to that floor's bottom,
// highest first. One list serves every wall of the module; a fill takes its lock.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

struct FoundationOutline {
    const sys::HandledObject* member = nullptr; // not owned; valid while the document is unchanged
    std::int32_t elevation = 0;
    std::vector<sys::Point2d> outline;
};

// A before b when a lies higher.
bool SortByElevationDesc(const FoundationOutline& a, const FoundationOutline& b);

// Rebuilds the cache from the floor below `floorId` and the document's current floor.
void CollectFoundationOutlines(std::uint64_t floorId);

// The cache as the last fill left it; read on the thread that filled it.
const std::vector<FoundationOutline>& FoundationOutlineCache();

} // namespace durvane
