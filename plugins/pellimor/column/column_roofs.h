// The roofs over a column: the roof members whose outlines meet its plan outline, which its
// top follows when it is set to the roof line.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;

// The roof members (ZrdRoof) of the column's floor (upper: of the floor after it) whose
// outlines meet the column's plan outline, one entry per meeting outline; false at once when
// the column's top does not follow the roof line, else whether any was found.
bool FindRoofsOver(const CZhuGouJian& column, std::vector<sys::HandledObject*>& roofs,
                   std::vector<std::vector<sys::PolyVertex>>& outlines, bool upper);
// The same on a given floor, for a column that is not on a floor yet.
bool FindRoofsOnFloor(const CZhuGouJian& column, std::uint64_t floor, std::vector<sys::HandledObject*>& roofs,
                      std::vector<std::vector<sys::PolyVertex>>& outlines);
} // namespace pellimor
