// sys::EntityOutlines: what an entity's GetProperty fills for key 4: its closed outlines in
// the floor's coordinates, each a list of vertices (the first one not repeated at the end).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

inline constexpr int kPropertyOutlines = 4;

using EntityOutlines = std::vector<std::vector<Point3d>>;

} // namespace sys
