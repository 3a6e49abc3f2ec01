// OpeningOutline: the plan rectangle an opening of a wall segment takes, from where the opening
// starts along the segment to where it ends, the wall's thickness to either side: the vertical
// bars standing inside it stop at the opening.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;
struct WallOpening;

// The segment must have its end vertex (segment + 1 < the wall's path size).
std::vector<sys::PolyVertex> OpeningOutline(const CQiangGouJian& wall, std::size_t segment, const WallOpening& opening);

} // namespace durvane
